#pragma once
// The 3D physics world: settings, the scripted step and the queries.
//
// Queries see the scene as it is when they run (moved transforms included; a
// collider moved to another body by re-parenting joins it at the next step) and
// report triggers too. Layer masks pick colliders by their object's layer. A ray
// that starts inside a collider does not hit that collider.
// Overlap results list each collider once, in the order the colliders were created;
// a caller's buffer is filled up to its size and the number stored is returned.

#include <limits>
#include <span>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/ray.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace plat {

class Collider;

class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  /// Every layer but "Ignore Raycast" (2).
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;
  static constexpr float infinity = std::numeric_limits<float>::infinity();

  /// On (the default), the frame loop steps physics after each fixed update.
  static bool autoSimulation();
  static void setAutoSimulation(bool on);
  /// One step of dt seconds, then the trigger and collision calls; forces added
  /// before it act in it. Only with automatic simulation off (else logged and ignored).
  static void simulate(float dt);

  static Vector3 gravity();
  static void setGravity(Vector3 gravity);
  /// Whether the two layers' colliders pass through each other.
  static void ignoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool getIgnoreLayerCollision(int layer1, int layer2);

  /// The nearest collider along the ray within maxDistance. A zero direction hits nothing.
  static bool raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = infinity,
                      int layerMask = DefaultRaycastLayers);
  static bool raycast(Vector3 origin, Vector3 direction, float maxDistance = infinity,
                      int layerMask = DefaultRaycastLayers);
  static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = infinity,
                      int layerMask = DefaultRaycastLayers);
  /// The first collider that a sphere moved along the ray meets. Colliders it
  /// overlaps where it starts are not reported.
  static bool sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = infinity, int layerMask = DefaultRaycastLayers);

  /// The colliders touching or inside the sphere.
  static std::vector<Ref<Collider>> overlapSphere(Vector3 position, float radius, int layerMask = AllLayers);
  static int overlapSphereNonAlloc(Vector3 position, float radius, std::span<Ref<Collider>> results,
                                   int layerMask = AllLayers);
  static int overlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                Quaternion orientation = Quaternion::identity(), int layerMask = AllLayers);
  /// A capsule between the centres of its two end spheres.
  static int overlapCapsuleNonAlloc(Vector3 point0, Vector3 point1, float radius,
                                    std::span<Ref<Collider>> results, int layerMask = AllLayers);
};

}  // namespace plat
