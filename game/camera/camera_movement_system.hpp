#pragma once
// A camera move (Game, Destruction, LevelEndTransition): each frame the camera
// is put at the level's camera walker, looking at camLookAt, and the walker
// walks on by DTime::deltaTime x speed half mean curve lengths, at most the
// distance left (so the camera shows the new place in the next frame). The
// first frame with nothing left to walk ends the move (CameraMovementComp goes).

#include "bridge/components/transform_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/camera/camera_movement_comp.hpp"
#include "game/level/level_settings.hpp"

namespace TheGame::Scripts {

class CameraMovementSystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<Nuvak::NuvakEcsYondraIntegration::TransformComp, CameraMovementComp> camFilter;
  LevelSettings* levelSettings = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("camFilter", camFilter);
    v("levelSettings", levelSettings);
  }

  void Update() override;
};

}  // namespace TheGame::Scripts
