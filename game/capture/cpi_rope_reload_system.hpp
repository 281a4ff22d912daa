#pragma once
// The capture-mode reload (Game): in a frame in which key 4 went down, every
// shooter whose hooks are all anchored (CpiReloadComp) is re-armed. It gets as
// many new hooks as it had, laid out and mounted as at level set-up from its
// own position, each playing its effect and carrying an activator; they
// replace its hook list and its fire and anchor counts start again at 0. The
// old hooks stay where they are. The camera gets a new CpiCamComp (with no
// distance to travel).

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/capture/cpi_reload_comp.hpp"
#include "game/level/level_settings.hpp"
#include "platform/input/key_code.hpp"

namespace TheGame::Scripts::cpiScripts {

class CpiRopeReloadSystem : public Nuvak::Ecs::System {
 public:
  static constexpr plat::KeyCode ReloadKey = plat::KeyCode::Alpha4;

  Nuvak::Ecs::Filter<CpiReloadComp> reloadFilter;
  LevelSettings* levelSettings = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("reloadFilter", reloadFilter);
    v("levelSettings", levelSettings);
  }

  void Update() override;
};

}  // namespace TheGame::Scripts::cpiScripts
