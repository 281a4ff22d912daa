#pragma once
// The capture-mode pull start (Game): once an anchoring completes its
// shooter's set (every hook anchored), that hook, and only that one, is to be
// pulled (CpiPullTag); one second later the shooter's character and gun
// models cross-fade into their one-pull states over 0.15 of them, and the
// shooter may be re-armed (CpiReloadComp). An anchoring that leaves hooks of
// its shooter to anchor does nothing more.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/capture/rope_pull_check_comp.hpp"

namespace TheGame::Scripts::cpiScripts {

class CpiRopePullCheck : public Nuvak::Ecs::System {
 public:
  /// Seconds from the last anchoring to the pull animation.
  static constexpr float PullDelay = 1.0f;
  static constexpr float PullCrossFade = 0.15f;

  Nuvak::Ecs::Filter<RopePullCheckComp> checkFilter;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("checkFilter", checkFilter); }

  void Update() override;
};

}  // namespace TheGame::Scripts::cpiScripts
