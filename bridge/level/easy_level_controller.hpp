#pragma once
// The level host: the script component that owns a level's World and
// SystemManager and turns the engine's calls into the manager's phases,
// publishing the time step in DTime before each:
//   wake        a new World and SystemManager; AddSystems(); OnInject();
//               HandleInjections(); PreAwake(); Awake() (the scene is converted
//               there, by LevelLoadingSystem); then DTime::fixedDeltaTime = the
//               engine's fixed step, read once for the whole level;
//   start       Start();
//   each frame  DTime::deltaTime = the frame time, Update();
//   fixed step  DTime::deltaTime = DTime::fixedDeltaTime, FixedUpdate();
//   late        DTime::deltaTime = the frame time, LateUpdate();
//   destroy     OnDestroy(). No reset hook runs: the world goes with the host.
// The game derives its level controller from it and fills AddSystems and OnInject.

#include <memory>

#include "base/enumerator.hpp"
#include "ecs/system_manager.hpp"
#include "ecs/world.hpp"
#include "platform/core/script.hpp"

namespace NuvakEcsYondra {

class EasyLevelController : public plat::Script {
 public:
  /// Made when the host wakes; they live as long as the host's object.
  std::unique_ptr<Nuvak::Ecs::World> world;
  std::unique_ptr<Nuvak::Ecs::SystemManager> manager;

 protected:
  EasyLevelController() = default;
  /// A copy (a clone of the host's object) makes its own level when it wakes.
  EasyLevelController(const EasyLevelController& other) : plat::Script(other) {}

  /// Registers the shared objects and sets the first state.
  virtual void OnInject() = 0;
  /// Registers the systems, each with its level states.
  virtual void AddSystems() = 0;

  void awake() override;
  base::Enumerator start() override;
  void update() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  void onDestroy() override;
};

}  // namespace NuvakEcsYondra
