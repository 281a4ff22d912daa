/*
 * Holds material pairs as plain data and hands the list, and both halves of each pair, to a
 * visitor by name.
 */
#pragma once
// Authored pairs of materials to swap; the component adds no behaviour.
#include <memory>
#include <vector>

#include "platform/core/script.hpp"
#include "platform/render/material.hpp"

namespace NuvakLib::Mono {

class MaterialSwapperMono : public plat::Script {
 public:
  struct MaterialPair {
    // Either half is null until it is set.
    std::shared_ptr<plat::Material> material;
    std::shared_ptr<plat::Material> swapWithMaterial;

    template <class V>
    void fields(V& v) {
      v("material", material);
      v("swapWithMaterial", swapWithMaterial);
    }
  };

  MaterialSwapperMono() = default;
  MaterialSwapperMono(const MaterialSwapperMono&) = default;

  std::vector<MaterialPair> materialPairs;

  // Fields are passed as lvalues, so a visitor can fill them as well as read them.
  template <class V>
  void fields(V& v) {
    v("materialPairs", materialPairs);
  }
};

}  // namespace NuvakLib::Mono
