#pragma once
// The base of components that draw: a switch and a list of materials, one per
// submesh. Shared materials are assets used by many renderers; material() gives
// this renderer its own copy to change without touching the others.

#include <memory>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/render/material.hpp"

namespace plat {

class Renderer : public Behaviour {
 public:
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  /// The first material, or null.
  std::shared_ptr<Material> sharedMaterial() const;
  /// Replaces the first material (adds it when there is none).
  void setSharedMaterial(std::shared_ptr<Material> material);

  /// This renderer's own copy of its first material, made on first use (from a
  /// default material when there is none) and put in place of the shared one.
  std::shared_ptr<Material> material();
  /// Own copies of every material, made as by material().
  std::vector<std::shared_ptr<Material>> materials();

  template <class V>
  void fields(V& v) {
    v("sharedMaterials", materials_);
  }

 protected:
  Renderer() = default;
  /// A clone shares the original's materials until it asks for its own copies.
  Renderer(const Renderer& other) : Behaviour(other), materials_(other.materials_) {}

 private:
  std::shared_ptr<Material>& ownCopy(std::size_t index);

  std::vector<std::shared_ptr<Material>> materials_;
  // The copies this renderer made (by slot); a slot holding one is its own.
  std::vector<std::shared_ptr<Material>> ownCopies_;
};

}  // namespace plat
