#pragma once

#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/demolition/material_type.hpp"

namespace TheGame::Scripts::DesignerScripts {

/// The fragments made from one wall, with the wall's settings for them.
struct ConnectedWall {
  std::vector<plat::Ref<plat::GameObject>> shards;
  plat::MaterialType materialType = plat::MaterialType::Concrete;
  float solidity = 0.0f;
  float weight = 0.0f;
};

}  // namespace TheGame::Scripts::DesignerScripts
