#pragma once
// Reloading (Game): the next hook's model shrinks to nothing where the hook
// lies (scaleDownTimer), then the hook is mounted on the gun's rope end
// (kinematic, at local (0, 0, 0.5), unrotated) and its model grows back to its
// size (scaleUpTimer). When both halves are done RopeReloadComp goes, and the
// shooter takes taps again from the next frame.

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/shooter/rope_reload_comp.hpp"

namespace TheGame::Scripts {

class RopeReloadSystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<RopeReloadComp> reloadFilter;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("reloadFilter", reloadFilter); }

  void Update() override;
};

}  // namespace TheGame::Scripts
