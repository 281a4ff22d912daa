/*
 * Builds Bullet shapes from sizes already in world units. Each factory returns a mesh store and a
 * shape; the store is null except for triangle meshes, whose shape reads its vertices from it.
 */
#include "platform/physics/bullet/collider_shape.hpp"

#include <algorithm>

#include "platform/physics/bullet/bullet_convert.hpp"

namespace plat::bullet {

ColliderShape ColliderShape::box(Vector3 halfExtents) {
  return {nullptr, std::make_unique<btBoxShape>(toBt(halfExtents))};
}

ColliderShape ColliderShape::sphere(float radius) { return {nullptr, std::make_unique<btSphereShape>(radius)}; }

ColliderShape ColliderShape::capsule(float radius, float height, int direction) {
  // Bullet measures the cylinder between the two cap centres.
  const float cylinder = std::max(0.0f, height - 2.0f * radius);
  // Radius 0.5 and height 2 leave a cylinder of 1; height 0.8 would give -0.2, held at 0, a
  // sphere. Directions other than 0 and 2 mean y.
  switch (direction) {
    case 0:
      return {nullptr, std::make_unique<btCapsuleShapeX>(radius, cylinder)};
    case 2:
      return {nullptr, std::make_unique<btCapsuleShapeZ>(radius, cylinder)};
    default:
      return {nullptr, std::make_unique<btCapsuleShape>(radius, cylinder)};
  }
}

ColliderShape ColliderShape::convexHull(std::span<const Vector3> points) {
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounds update, done once after the loop.
  for (const Vector3& p : points) hull->addPoint(toBt(p), false);
  hull->recalcLocalAabb();
  hull->optimizeConvexHull();
  hull->setMargin(hullMargin);
  // Face data gives flat pieces stable multi-point contacts when they rest on each other.
  hull->initializePolyhedralFeatures();
  return {nullptr, std::move(hull)};
}

ColliderShape ColliderShape::triangleMesh(std::span<const Vector3> vertices, std::span<const int32_t> triangles) {
  auto mesh = std::make_unique<btTriangleMesh>();
  // Leftover indices are ignored: 7 indices make 2 triangles.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    mesh->addTriangle(toBt(vertices[triangles[i]]), toBt(vertices[triangles[i + 1]]),
                      toBt(vertices[triangles[i + 2]]));
  }
  auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  // The shape holds a plain pointer to the mesh; moving the unique_ptr keeps that address valid.
  return {std::move(mesh), std::move(shape)};
}

}  // namespace plat::bullet
