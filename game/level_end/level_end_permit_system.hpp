#pragma once
// The end of the destruction. Once the last shooter has walked back, the rest
// test runs as this system's routine (one step per frame, in Destruction only):
// it records every fragment's position, then makes passes over the fragments
// in view of the main camera (the one the level set-up found), pausing after every counted fragment whose
// index is a multiple of 50. A pass measures each counted fragment's movement since its last visit and its
// body's speed; the building rests when the mean movement over all fragments is below 2, the largest below
// 0.25 and the largest speed below 1.5. An empty fragment list rests at once; fragments that no longer exist,
// and all of a pass once the camera is gone, count as out of view.
//
// LevelEnd then plans the payout: the coins earned from the percentage, the
// level's money, the income upgrade and the win bonus; one coin per
// percentage point on a win (half a point on a loss), with the remainder of
// the division paid at once as one extra coin, and moves the level to
// LevelEndTransition. Coins appear at a random broken fragment, or at the
// building when none broke.

#include <vector>

#include "base/enumerator.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/level_settings.hpp"
#include "game/level/level_state.hpp"
#include "platform/math/vector3.hpp"
#include "platform/render/camera.hpp"
#include "shell/levels/prefab_references.hpp"

namespace TheGame::Scripts {

class LevelEndPermitSystem : public Nuvak::Ecs::System {
 public:
  /// A pass pauses after each counted fragment whose index is a multiple of this.
  static constexpr int FragmentsPerStep = 50;
  static constexpr float MaxMeanDeltaMovement = 2.0f;
  static constexpr float MaxDeltaMovement = 0.25f;
  static constexpr float MaxSpeed = 1.5f;

  Nuvak::Ecs::Filter<Controller::Components::ControllerComp> controllerFilter;
  LevelSettings* levelSettings = nullptr;
  PrefabReferences* prefabReferences = nullptr;
  LevelState* levelState = nullptr;

  /// Each fragment's position at its last visit.
  std::vector<plat::Vector3> fragmentOldPositions;
  /// The rest test may still be started.
  bool detectStop = true;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("controllerFilter", controllerFilter);
    v("levelSettings", levelSettings);
    v("prefabReferences", prefabReferences);
    v("levelState", levelState);
  }

  void Update() override;

  /// The rest test; ends by calling LevelEnd.
  base::Enumerator DetectStop();
  /// The coin plan and the result of every controller, then LevelEndTransition.
  void LevelEnd();

 private:
  /// The main camera as the level set-up found it (searching the scene for it
  /// at every pass would cost more than the pass).
  plat::Camera* MainCamera() const;
  void PlanLevelEnd(Controller::Components::ControllerComp& c) const;
};

}  // namespace TheGame::Scripts
