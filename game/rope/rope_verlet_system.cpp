/*
 * Simulates and draws hanging ropes as chains of points joined by segments of equal rest length.
 * Start lays the points out in a line, FixedUpdate moves them and then pulls them back into shape,
 * and Update hands them to the line renderer. All steps share the rope's segments array, which
 * DrawRope rebuilds whenever its size differs from segmentLength.
 */
#include "game/rope/rope_verlet_system.hpp"

#include <algorithm>
#include <array>

#include "ecs/d_time.hpp"
#include "foundation/lines/line_renderer3d.hpp"
#include "platform/math/matrix4x4.hpp"

namespace TheGame::Scripts::RopeVerlet {

using Nuvak::NuvakEcsYondraIntegration::TransformComp;
using plat::Vector3;

void RopeVerletSystem::Start() {
  ropeFilter.ForEach([](TransformComp& transformComp, RopeVerletComp& rope) { Init(transformComp, rope); });
}

void RopeVerletSystem::FixedUpdate() {
  ropeFilter.ForEach([](TransformComp& transformComp, RopeVerletComp& rope) {
    // A rope whose array does not match is left for DrawRope to rebuild; the loops in Verlet would
    // otherwise index points that do not exist.
    if (rope.segments.numberOfItems != rope.segmentLength) return;
    Verlet(rope);
    Constraint(*transformComp.transform, rope);
  });
}

void RopeVerletSystem::Update() {
  ropeFilter.ForEach(
      [](TransformComp& transformComp, RopeVerletComp& rope) { DrawRope(transformComp, rope); });
}

// Appends to the array, so it must be empty on entry. Points run from the hook towards the gun at
// rest length: at 0.25, point 4 starts 1 unit away. The last point need not land on the gun;
// Constraint puts it there.
void RopeVerletSystem::Init(const TransformComp& transformComp, RopeVerletComp& rope) {
  const Vector3 p = transformComp.transform->position();
  const Vector3 dir = (rope.endPointTransform->position() - p).normalized();
  for (int i = 0; i < rope.segmentLength; ++i)
    rope.segments.Add() = RopeSegment(p + dir * rope.ropeSegmentLength * static_cast<float>(i));
}

void RopeVerletSystem::DrawRope(const TransformComp& transformComp, RopeVerletComp& rope) {
  if (rope.segments.numberOfItems != rope.segmentLength) {
    // The array grows by doubling, so it starts with room for at least one point.
    rope.segments = Nuvak::Ecs::DynamicArray<RopeSegment>(std::max(rope.segmentLength, 1));
    Init(transformComp, rope);
  }
  Nuvak::LineRenderer3D::LineRenderer3D& line = *rope.lineRenderer;
  line.pipeMeshSettings.radius = rope.lineWidth;
  // One world-to-local matrix for the whole chain in place of a conversion per point.
  const plat::Matrix4x4 toLocal = transformComp.transform->worldToLocalMatrix();
  std::vector<Vector3>& positions = line.pathData.positions;
  positions.clear();
  for (int i = 0; i < rope.segmentLength; ++i)
    positions.push_back(toLocal.multiplyPoint3x4(rope.segments[i].posNow));
  line.UpdateMesh();
}

// Velocity is not stored but implied by the last two positions, so posOld must take posNow before
// posNow changes. Point 0 is left out because Constraint fixes it to the hook.
void RopeVerletSystem::Verlet(RopeVerletComp& rope) {
  if (rope.segmentLength < 2) return;
  const Vector3 gravity = Vector3{0.0f, -1.0f, 0.0f} * Nuvak::Ecs::DTime::fixedDeltaTime;
  for (int i = 1; i < rope.segmentLength; ++i) {
    RopeSegment& point = rope.segments[i];
    const Vector3 velocity = point.posNow - point.posOld;
    point.posOld = point.posNow;
    Vector3 next = point.posNow + velocity;
    // A point under the floor height is lifted onto it and gets no gravity in this step. Otherwise
    // gravity lowers it by fixedDeltaTime units, 0.02 for a step of 0.02.
    if (next.y < rope.lineWidth)
      next.y = rope.lineWidth;
    else
      next += gravity;
    point.posNow = next;
  }
}

void RopeVerletSystem::Constraint(const plat::Transform& transform, RopeVerletComp& rope) {
  auto& segments = rope.segments;
  const int count = segments.numberOfItems;

  // The poses do not change during the passes: read them once. Pin k holds
  // point count - 2 - k; pins that would fall below point 0 are skipped.
  const std::array<const plat::Ref<plat::Transform>*, 3> pinTransforms = {
      &rope.secondTransform, &rope.thirdTransform, &rope.fourthTransform};
  // With 35 points the pins hold points 33, 32 and 31; with 3 points only two pins apply, to
  // points 1 and 0; with one or none, no pin does.
  const int pinCount = std::clamp(count - 1, 0, 3);
  std::array<Vector3, 3> pins{};
  for (int k = 0; k < pinCount; ++k)
    pins[static_cast<std::size_t>(k)] = (*pinTransforms[static_cast<std::size_t>(k)])->position();
  const Vector3 hookEnd = transform.position();
  const Vector3 gunEnd = rope.endPointTransform->position();

  // The ends are set last in each pass, so they sit exactly on hook and gun when the passes
  // finish, even where a pin or Relax had moved them.
  for (int pass = 0; pass < ConstraintPasses; ++pass) {
    for (int k = 0; k < pinCount; ++k) segments[count - 2 - k].posNow = pins[static_cast<std::size_t>(k)];
    for (int j = 0; j + 1 < count; ++j) Relax(segments[j], segments[j + 1], rope.ropeSegmentLength);
    if (count == 0) continue;
    segments[0].posNow = hookEnd;
    segments[count - 1].posNow = gunEnd;
  }
}

// Moves both points equally along their line towards the rest length, without a square root. At
// rest length 0.25 and distance 0.5 the factor is 0.0625 / 0.3125 - 0.5 = -0.3, so each point
// moves 0.15 inwards and the distance becomes 0.2. At exactly 0.25 the factor is 0. Repeated
// passes settle the chain.
void RopeVerletSystem::Relax(RopeSegment& a, RopeSegment& b, float restLength) {
  const float restSquared = restLength * restLength;
  const Vector3 d = b.posNow - a.posNow;
  const float denominator = Vector3::dot(d, d) + restSquared;
  // Coincident points of a rope of rest length 0 are already relaxed.
  if (denominator == 0.0f) return;
  const Vector3 move = d * (restSquared / denominator - 0.5f);
  a.posNow -= move;
  b.posNow += move;
}

}  // namespace TheGame::Scripts::RopeVerlet
