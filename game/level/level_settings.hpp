#pragma once

#include <cstdint>
#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "game/spline/bezier_spline.hpp"
#include "game/spline/spline_walker.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/demolition/demolition_connectivity.hpp"

namespace TheGame::Scripts {

/// The scene's settings of the level, authored inside LevelSettingsMono and
/// injected into the systems by type (the scene's object itself, not a copy).
struct LevelSettings {
  /// The shooter objects in firing order; the first fires first.
  std::vector<plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>> shooters;
  plat::Ref<NuvakPlugins::Spline::BezierSpline> camSpline;
  /// What the camera looks at.
  plat::Ref<plat::Transform> camLookAt;
  /// The camera's place on camSpline: the start after set-up, advanced by the camera systems.
  NuvakPlugins::Spline::SplineWalker camWalker;
  /// Multiplier of the level's coin payout.
  std::int32_t levelBonus = 1;
  /// Destruction percentage at or above which the level is won.
  std::int32_t completePercentage = 75;
  /// The played building's connectivity; set once the building is created.
  plat::Ref<plat::DemolitionConnectivity> building;
  /// The main camera's object; set at level set-up.
  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> camEntity;
  /// The level runs the capture-mode systems.
  bool cpiMode = false;
  /// No coins at the level end.
  bool disableCoin = false;
  /// The building could not be made: the level counts as passed and the next one
  /// is loading. building, camEntity and camWalker stay unset, so every system
  /// that reads them returns while this is set.
  bool skipped = false;

  template <class V>
  void fields(V& v) {
    v("shooters", shooters);
    v("camSpline", camSpline);
    v("camLookAt", camLookAt);
    v("levelBonus", levelBonus);
    v("completePercentage", completePercentage);
    v("cpiMode", cpiMode);
    v("disableCoin", disableCoin);
  }
};

}  // namespace TheGame::Scripts
