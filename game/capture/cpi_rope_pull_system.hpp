#pragma once
// The capture-mode pull (Game, every physics step), of the hooks tagged
// CpiPullTag. The first step in which the shooter's character and gun models
// both play their one-pull states past 0.12 of them jerks the hook: one pull
// as an impulse, then (from that same step on) one pull as a continuous force
// every step.
//
// A pull shortens the rope (pullDistance) by 1.25 per second; with the hook
// still 10 or more from its shooter and the rope longer than 2, it pulls the
// hook by (S - H) x pullForce / 10 plus the shooter's right direction, and
// each caught fragment towards the shooter by pullForce / 10, fading from
// full at the hook to nothing at the destruction radius, plus (0, -1, 0).
// Fragments that are gone or have no rigid body get nothing.

#include "bridge/components/transform_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/capture/cpi_pull_tag.hpp"
#include "game/shooter/threw_rope_comp.hpp"

namespace TheGame::Scripts::cpiScripts {

class CpiRopePullSystem : public Nuvak::Ecs::System {
 public:
  /// Share of the one-pull states past which the jerk comes.
  static constexpr float JerkTime = 0.12f;
  /// Rope shortening per second of pulling.
  static constexpr float ShorteningSpeed = 1.25f;
  /// The pull stops once the hook is nearer its shooter than this...
  static constexpr float StopDistance = 10.0f;
  /// ...or the rope is this short.
  static constexpr float MinPullDistance = 2.0f;
  static constexpr float ForceDivisor = 10.0f;

  Nuvak::Ecs::Filter<Nuvak::NuvakEcsYondraIntegration::TransformComp, ThrewRopeComp> ropeFilter =
      Nuvak::Ecs::Filter<Nuvak::NuvakEcsYondraIntegration::TransformComp, ThrewRopeComp>().Tag<CpiPullTag>();

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("ropeFilter", ropeFilter); }

  void FixedUpdate() override;
};

}  // namespace TheGame::Scripts::cpiScripts
