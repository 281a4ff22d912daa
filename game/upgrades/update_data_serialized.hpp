#pragma once

#include "bridge/authoring/serialized_tag.hpp"
#include "game/upgrades/update_data_tag.hpp"

namespace TheGame::Scripts {

/// Tags an upgrade card or a level-end popup for refresh from its set-up on.
class UpdateDataSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedTag<UpdateDataTag> {
 public:
  UpdateDataSerialized() = default;
  UpdateDataSerialized(const UpdateDataSerialized&) = default;
};

}  // namespace TheGame::Scripts
