#pragma once
// The hooks' ropes (every state): chains of points simulated by position-based
// Verlet integration on the fixed step and drawn as pipe meshes every frame.
//
// Start lays each rope out straight from its hook towards the gun's rope end.
// FixedUpdate, for each rope whose point count equals segmentLength: Verlet
// (gravity as one fixed step of displacement per step, a floor at lineWidth),
// then Constraint: 15 passes of pins (the second-, third- and fourth-last
// points on the gun's pins; pins below index 0 are skipped), the square-root
// free relaxation of every segment towards ropeSegmentLength, and the two ends
// (point 0 on the hook, the last point on the rope end). Update rebuilds a rope
// whose count changed (a fired hook) straight from the current poses, then hands
// its points, in the rope object's local space, to its LineRenderer3D.
//
// A rope without points is left alone by the constraint, and a segment whose
// two points coincide on a rope of rest length 0 is already relaxed.

#include "bridge/components/transform_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/rope/rope_verlet_comp.hpp"
#include "platform/core/transform.hpp"

namespace TheGame::Scripts::RopeVerlet {

class RopeVerletSystem : public Nuvak::Ecs::System {
 public:
  static constexpr int ConstraintPasses = 15;

  Nuvak::Ecs::Filter<Nuvak::NuvakEcsYondraIntegration::TransformComp, RopeVerletComp> ropeFilter;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("ropeFilter", ropeFilter); }

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  /// Appends segmentLength points on the straight line from the rope object
  /// towards the rope end, ropeSegmentLength apart.
  static void Init(const Nuvak::NuvakEcsYondraIntegration::TransformComp& transformComp,
                   RopeVerletComp& ropeComp);
  static void DrawRope(const Nuvak::NuvakEcsYondraIntegration::TransformComp& transformComp,
                       RopeVerletComp& ropeComp);
  /// One integration step of DTime::fixedDeltaTime; point 0 is not integrated.
  static void Verlet(RopeVerletComp& ropeComp);
  static void Constraint(const plat::Transform& transform, RopeVerletComp& ropeComp);
  /// One square-root free relaxation of the segment a-b towards the rest
  /// length: both points move by d x (L^2 / (d.d + L^2) - 0.5), d = b - a.
  static void Relax(RopeSegment& a, RopeSegment& b, float restLength);
};

}  // namespace TheGame::Scripts::RopeVerlet
