#pragma once

#include <any>

#include "bridge/authoring/serialized_component.hpp"
#include "game/level_end_panels/rewarded_comp.hpp"

namespace TheGame::Scripts {

/// Authors the level-complete popup's coin-multiplier panel: the controller is
/// the scene's, the claim delay runs continueBtnDuration, and the claim button
/// starts hidden.
class RewardedSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<RewardedComp> {
 public:
  RewardedSerialized() = default;
  RewardedSerialized(const RewardedSerialized&) = default;

  std::any GetComponentData(Nuvak::Ecs::World& world) override;
};

}  // namespace TheGame::Scripts
