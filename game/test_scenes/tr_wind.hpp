#pragma once

#include <memory>

#include "platform/core/script.hpp"
#include "platform/render/material.hpp"

/// Sways the objects that share a material: every physics step the material's
/// "_HeightAmplitude" is Power x sin(pi x the time since start-up), a period of 2 s.
class TrWind : public plat::Script {
 public:
  TrWind() = default;
  TrWind(const TrWind&) = default;

  std::shared_ptr<plat::Material> SharedMaterial;
  float Power = 0.0f;

  template <class V>
  void fields(V& v) {
    v("SharedMaterial", SharedMaterial);
    v("Power", Power);
  }

 protected:
  void fixedUpdate() override;
};
