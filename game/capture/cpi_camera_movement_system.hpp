#pragma once
// The capture-mode camera (Game). At the level's start each camera move gets
// its length: the distance along its curve of the spline point closest to the
// controller's camera stop (camStopIx), and its speed factor, the
// controller's camMoveDuration. Key 2 lets the camera go; from then on, each
// frame, the camera is put at the level's camera walker, looking at
// camLookAt, and the walker walks on by DTime::deltaTime x speed half mean
// curve lengths, at most the distance left. A step of 0.1 or less ends the
// move (CpiCamComp goes). A move added later (by the reload) has no distance:
// the next key 2 only puts the camera at the walker.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/capture/cpi_cam_comp.hpp"
#include "game/level/level_settings.hpp"
#include "platform/input/key_code.hpp"

namespace TheGame::Scripts::cpiScripts {

class CpiCameraMovementSystem : public Nuvak::Ecs::System {
 public:
  static constexpr plat::KeyCode MoveKey = plat::KeyCode::Alpha2;
  /// The last step of a move is at most this long.
  static constexpr float FinalStep = 0.1f;

  Nuvak::Ecs::Filter<CpiCamComp> cpiCamFilter;
  LevelSettings* levelSettings = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("cpiCamFilter", cpiCamFilter);
    v("levelSettings", levelSettings);
  }

  void Start() override;
  void Update() override;
};

}  // namespace TheGame::Scripts::cpiScripts
