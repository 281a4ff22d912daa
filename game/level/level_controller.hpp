#pragma once
// The level host of every level scene: the game's half of EasyLevelController.
//
// AddSystems registers the 46 level systems in their per-frame order, each with
// the level states it runs in; a scene whose LevelSettingsMono sets cpiMode
// swaps the camera, anchoring, pulling and level-end rows for the capture-mode
// systems (44 in all). OnInject registers the shared objects by type (the
// upgrade tables, with remote ones winning over the scene's; the level
// settings; the templates; fresh Temp and LevelState), sets the first state,
// Start, and culls the extra UI event systems a previous scene left behind:
// of two or more, in creation order, each whose component's hide flags lack a
// bit of KeptEventSystemFlags is destroyed until one is left.

#include <initializer_list>
#include <optional>

#include "bridge/level/easy_level_controller.hpp"
#include "game/level/level_settings.hpp"
#include "game/level/level_state.hpp"
#include "game/level/temp.hpp"
#include "platform/core/ref.hpp"
#include "shell/levels/prefab_references.hpp"
#include "shell/remote/upgrade_settings.hpp"

namespace TheGame::Scripts {

class LevelController : public NuvakEcsYondra::EasyLevelController {
 public:
  /// The level states and the state sets that registrations name.
  struct States {
    static constexpr int Start = 0;
    static constexpr int Game = 1;
    static constexpr int Paused = 2;
    static constexpr int LevelCompleted = 3;
    static constexpr int LevelFailed = 4;
    static constexpr int Destruction = 5;
    static constexpr int LevelEndTransition = 6;
    /// Physics runs only here.
    static constexpr std::initializer_list<int> PhysicsState = {Game, Destruction, LevelEndTransition};
    /// Pointer input only here.
    static constexpr std::initializer_list<int> InputState = {Game, Destruction};
    static constexpr std::initializer_list<int> All = {
        Start, Game, Paused, LevelCompleted, LevelFailed, Destruction, LevelEndTransition};
  };

  /// The hide flags of objects that are not saved and not unloaded: an event
  /// system that carries all of them is never culled.
  static constexpr std::uint32_t KeptEventSystemFlags = 0x34;
  static constexpr int TempBufferSize = 64;

  LevelController() = default;
  /// A copy makes its own shared objects when it wakes.
  LevelController(const LevelController& other)
      : EasyLevelController(other), prefabReferences(other.prefabReferences) {}

  /// The level's object templates, authored on the host object.
  plat::Ref<PrefabReferences> prefabReferences;

  template <class V>
  void fields(V& v) {
    v("prefabReferences", prefabReferences);
  }

 protected:
  void OnInject() override;
  void AddSystems() override;

 private:
  /// The scene's settings, or these defaults when it has no LevelSettingsMono.
  std::optional<LevelSettings> defaultLevelSettings;
  /// The remote tables, or empty ones when neither they nor a scene's exist.
  std::optional<UpgradeSettings> ownUpgradeSettings;
  std::optional<Temp> temp;
  std::optional<LevelState> levelState;
};

}  // namespace TheGame::Scripts
