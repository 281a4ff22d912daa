/*
 * Places the follower camera at start and moves it towards its targets' goals in each late update.
 * The targets write to the same transform one after another, so each step begins from the pose the
 * previous one left. Start also stores the camOffset that LateUpdate adds to a follow target's
 * position. The pull-back for see boxes acts on the camera entities instead, whether or not they
 * carry the follower tag.
 */
#include "bridge/camera/camera_system.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "base/log.hpp"
#include "ecs/d_time.hpp"
#include "foundation/math/plane_math.hpp"
#include "platform/math/mathf.hpp"
#include "platform/math/quaternion.hpp"

namespace Nuvak::CameraSystems {

using plat::Quaternion;
using plat::Vector3;

namespace {

// The step of one frame towards a goal: a speed that grows with the remaining distance.
Vector3 stepTowards(Vector3 current, Vector3 goal, float minSpeed, float extraPerUnit) {
  // The distance is measured once per call: 10 units away, with minimum 20 and extra 2, gives 40
  // units per second, or 0.8 units in a 0.02 s frame.
  const float distance = Vector3::distance(current, goal);
  return Vector3::moveTowards(current, goal,
                              (minSpeed + distance * extraPerUnit) * Nuvak::Ecs::DTime::deltaTime);
}

// The product is a slerp fraction, not a number of degrees. With minimum 1, extra 0.1 and 10
// degrees to go, the rate is 2 per second, so a 0.02 s frame covers 4% of the turn.
Quaternion turnTowards(Quaternion current, Quaternion goal, float minSpeed, float extraPerDegree) {
  const float angle = Quaternion::angle(current, goal);
  return Quaternion::slerp(current, goal, (minSpeed + angle * extraPerDegree) * Nuvak::Ecs::DTime::deltaTime);
}

}  // namespace

// Signed distances of 3, -2 and 1 give 2, and a negative result is the room left over. With no
// points the result is the lowest float, so nothing asks for a move.
float CameraSystem::MinNecessaryMovement(const plat::Plane& plane, std::span<const Vector3> controlPoints) {
  float smallest = std::numeric_limits<float>::max();
  for (const Vector3& point : controlPoints) smallest = std::min(smallest, plane.getDistanceToPoint(point));
  return -smallest;
}

// Stays null when no entity matches; Start and LateUpdate both test for that before moving
// anything.
plat::Transform* CameraSystem::FollowerCamera() {
  plat::Transform* camera = nullptr;
  followerCameraFilter.ForEach([&](TransformComp& transformComp) { camera = transformComp.transform.get(); });
  return camera;
}

void CameraSystem::Start() {
  if (plat::Transform* camera = FollowerCamera()) {
    targetFollowFilter.ForEach([&](CamTargetFollowComp& follow, TransformComp& target) {
      // For an unrotated target at (10, 0, 0) and a local position of (0, 8.5, -15), the camera
      // starts at (10, 8.5, -15) and camOffset becomes (0, 8.5, -15).
      const Vector3 position =
          target.transform->position() + target.transform->rotation() * follow.camInitLocalPos;
      camera->setPositionAndRotation(position, target.transform->rotation() * follow.camInitLocalRotation);
      // Taken from the computed position, not from the camera, so a later target's placement does
      // not alter it. It is a world vector, so the camera does not swing round when the target
      // turns.
      follow.camOffset = position - target.transform->position();
    });
    targetFollowLookFilter.ForEach([&](CamTargetFollowLookComp& followLook, TransformComp& target) {
      camera->setPositionAndRotation(
          target.transform->position() + target.transform->rotation() * followLook.camLocalPos,
          target.transform->rotation() * followLook.camLocalRotation);
    });
  }
  // Has to come after the placement, because the frustum planes are read from where the cameras
  // then stand. It runs even when there is no follower camera.
  if (!targetSeeFilter.IsEmpty() && !cameraFilter.IsEmpty()) PullBackToSeeTargets();
}

void CameraSystem::PullBackToSeeTargets() {
  std::vector<Vector3> points;
  targetSeeFilter.ForEach([&](CamTargetSeeComp& see, TransformComp& target) {
    const Vector3 center = target.transform->transformPoint(see.offset);
    const Vector3 half = see.size * 0.5f;
    // Adds the box's 8 corners: a size of (2, 4, 6) puts them 1, 2 and 3 units from the centre
    // along x, y and z. The corners of all boxes share one list.
    for (const float x : {-half.x, half.x})
      for (const float y : {-half.y, half.y})
        for (const float z : {-half.z, half.z}) points.push_back(center + Vector3{x, y, z});
  });
  cameraFilter.ForEach([&](CameraComp& camera, TransformComp& transformComp) {
    if (!camera.camera) return;
    const std::array<plat::Plane, 6> planes = camera.GetFrustumPlanes();
    // Starting from the lowest float keeps negative results: if the nearest corner is 3 units
    // inside both planes of a pair, that pair gives -3.
    float sides = std::numeric_limits<float>::lowest();
    float bottomTop = std::numeric_limits<float>::lowest();
    for (int p : {0, 1}) sides = std::max(sides, MinNecessaryMovement(planes[p], points));
    for (int p : {2, 3}) bottomTop = std::max(bottomTop, MinNecessaryMovement(planes[p], points));
    const float movement = std::max(sides, bottomTop);
    // At 0 or below no corner lies outside the four planes, and the camera is not moved forward to
    // use the spare room. The return ends this camera's turn only.
    if (movement <= 0.0f) return;
    const int first = sides >= bottomTop ? 0 : 2;
    const float halfOpening =
        Nuvak::NuvakLib::Math::PlaneMath::AngleBetweenPlanes(planes[first], planes[first + 1]) * 0.5f;
    // The test on this value is a negated greater-than, so a NaN is turned away along with a tiny
    // sine before the division.
    const float sine = std::sin(halfOpening * plat::Mathf::deg2Rad);
    // Parallel planes (an orthographic camera): no distance brings the points in.
    if (!(sine > 1e-6f)) {
      // The flag belongs to the system, not to a camera, so only the first such camera is logged.
      if (!reportedParallelSides_)
        base::Log::error("CameraSystem.Start: " + transformComp.transform->gameObject().name() +
                         " has parallel frustum planes (orthographic); the see targets cannot pull it back");
      reportedParallelSides_ = true;
      return;
    }
    plat::Transform& t = *transformComp.transform;
    // Backing off by d gains d times the sine against a plane of the chosen pair, hence the
    // division: 2 units short at a half opening of 30 degrees means moving 2 / 0.5 = 4 units.
    t.setPosition(t.position() - t.forward() * (movement / sine));
  });
}

void CameraSystem::LateUpdate() {
  plat::Transform* camera = FollowerCamera();
  if (camera == nullptr) return;
  // Each matching target takes its own step, so two of them move the camera twice in one frame.
  targetFollowLookFilter.ForEach([&](CamTargetFollowLookComp& followLook, TransformComp& target) {
    const Vector3 goalPosition =
        target.transform->position() + target.transform->rotation() * followLook.camLocalPos;
    const Quaternion goalRotation = target.transform->rotation() * followLook.camLocalRotation;
    camera->setPositionAndRotation(
        stepTowards(camera->position(), goalPosition, followLook.camMinSpeed,
                    followLook.camExtraSpeedFromDistanceMultiplier),
        turnTowards(camera->rotation(), goalRotation, followLook.camMinRotationSpeed,
                    followLook.camExtraRotationSpeedDistanceMultiplier));
  });
  targetFollowFilter.ForEach([&](CamTargetFollowComp& follow, TransformComp& target) {
    const Vector3 goal = target.transform->position() + follow.camOffset;
    camera->setPosition(stepTowards(camera->position(), goal, follow.camMinSpeed,
                                    follow.camExtraSpeedFromDistanceMultiplier));
  });
  // Reads the camera position after the follow steps, so the aim fits where the camera is this
  // frame.
  targetLookFilter.ForEach([&](CamTargetLookComp& look, TransformComp& target) {
    const Quaternion goal = Quaternion::lookRotation(target.transform->position() - camera->position());
    camera->setRotation(turnTowards(camera->rotation(), goal, look.camMinRotationSpeed,
                                    look.camExtraRotationSpeedDistanceMultiplier));
  });
}

}  // namespace Nuvak::CameraSystems
