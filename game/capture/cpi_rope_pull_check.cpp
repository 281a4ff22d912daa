/*
 * Decides, after each anchoring, whether the shooter's set of hooks is complete, and if so starts
 * the pull. RopePullCheckComp serves as a one-time request: it is consumed here whatever the
 * outcome.
 */
#include "game/capture/cpi_rope_pull_check.hpp"

#include <cstddef>

#include "bridge/tween/tween_extensions.hpp"
#include "bridge/tween/tween_factory.hpp"
#include "ecs/world.hpp"
#include "game/capture/cpi_pull_tag.hpp"
#include "game/capture/cpi_reload_comp.hpp"
#include "game/shooter/model_animator.hpp"
#include "game/shooter/shooter_comp.hpp"
#include "shell/constants/animation_constants.hpp"

namespace TheGame::Scripts::cpiScripts {

using Nuvak::Ecs::Entity;

void CpiRopePullCheck::Update() {
  checkFilter.ForEach([](Entity hook, RopePullCheckComp& p) {
    hook.RemoveComponent<RopePullCheckComp>();
    const ShooterComp& sc = p.shooter.GetComponent<ShooterComp>();
    // With three hooks, counts of 1 and 2 stop here and only 3 goes on.
    if (static_cast<std::size_t>(sc.ropeCount) != sc.ropes.size()) return;

    hook.AddTag<CpiPullTag>();
    const Entity character = sc.characterModel;
    const Entity gun = sc.gunModel;
    // The callback runs a second later, so it captures copies of the two model entities rather
    // than references into the components.
    Nuvak::Tween::TweenExtensions::Tween(p.shooter, false, Nuvak::Tween::TimeLine::LoopType::None, 0)
        .Wait(PullDelay)
        .AddCallback([character, gun] {
          ModelAnimator(character).crossFade(AnimationConstants::Character_OnePull_State(), PullCrossFade);
          ModelAnimator(gun).crossFade(AnimationConstants::Gun_OnePull_State(), PullCrossFade);
        })
        .Start();
    // Added at once, not after the delay, so re-arming does not wait for the animation.
    CpiReloadComp reload;
    reload.shooter = p.shooter;
    p.shooter.AddComponent(reload);
  });
}

}  // namespace TheGame::Scripts::cpiScripts
