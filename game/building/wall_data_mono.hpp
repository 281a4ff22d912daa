#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/script.hpp"
#include "platform/demolition/material_type.hpp"
#include "platform/render/material.hpp"

namespace TheGame::Scripts::DesignerScripts {

/// One wall of a building: its direct children are the mesh pieces the
/// building creator cuts into fragments.
class WallDataMono : public plat::Script {
 public:
  WallDataMono() = default;
  WallDataMono(const WallDataMono&) = default;

  /// The demolition preset of the wall's fragments.
  plat::MaterialType materialType = plat::MaterialType::Concrete;
  /// The material of the faces the cut makes.
  std::shared_ptr<plat::Material> innerMaterial;
  /// The fragments' solidity limit; used only when above 0.
  float solidity = 0.0f;
  /// Fragments of the whole wall; 0 takes a share of the building's amount.
  std::int32_t fragmentAmount = 0;
  /// Mass of each fragment; used only when above 0.
  float weight = 0.0f;

  template <class V>
  void fields(V& v) {
    v("materialType", materialType);
    v("innerMaterial", innerMaterial);
    v("solidity", solidity);
    v("fragmentAmount", fragmentAmount);
    v("weight", weight);
  }
};

}  // namespace TheGame::Scripts::DesignerScripts
