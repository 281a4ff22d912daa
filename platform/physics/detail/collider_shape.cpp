#include "platform/physics/detail/collider_shape.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <LinearMath/btGeometryUtil.h>

#include "platform/physics/detail/bullet_convert.hpp"
#include "platform/physics/detail/hull_shape.hpp"

namespace plat::detail {

namespace {

ColliderShape box(Vector3 halfExtents) {
  auto box = std::make_unique<btBoxShape>(toBt(halfExtents));
  // Bullet's box margin lies inside the box: keep it within thin boxes.
  box->setMargin(std::min({box->getMargin(), halfExtents.x, halfExtents.y, halfExtents.z}));
  return {nullptr, std::move(box)};
}

ColliderShape sphere(float radius) { return {nullptr, std::make_unique<btSphereShape>(radius)}; }

ColliderShape capsule(float radius, float height, int direction) {
  // Bullet measures the cylinder between the two cap centres.
  const float cylinder = std::max(0.0f, height - 2.0f * radius);
  switch (direction) {
    case 0:
      return {nullptr, std::make_unique<btCapsuleShapeX>(radius, cylinder)};
    case 2:
      return {nullptr, std::make_unique<btCapsuleShapeZ>(radius, cylinder)};
    default:
      return {nullptr, std::make_unique<btCapsuleShape>(radius, cylinder)};
  }
}

// The points once each, in their first order. Meshes repeat a corner for each
// face it shades, and the plane search below grows with the fourth power of the count.
std::vector<Vector3> distinctPoints(const std::vector<Vector3>& points) {
  std::vector<Vector3> distinct;
  distinct.reserve(points.size());
  for (const Vector3& p : points)
    if (std::none_of(distinct.begin(), distinct.end(),
                     [&p](const Vector3& d) { return d.x == p.x && d.y == p.y && d.z == p.z; }))
      distinct.push_back(p);
  return distinct;
}

ColliderShape convexHull(const std::vector<Vector3>& points) {
  btAlignedObjectArray<btVector3> vertices;
  btVector3 min(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 max = -min;
  for (const Vector3& p : distinctPoints(points)) {
    vertices.push_back(toBt(p));
    min.setMin(vertices[vertices.size() - 1]);
    max.setMax(vertices[vertices.size() - 1]);
  }
  // Bullet keeps its margin outside a hull. Moving the faces in by the margin keeps the
  // outer surface where the points say, and a margin of a few centimetres lets resting
  // contacts be found without the costly deep-penetration search.
  const btVector3 size = max - min;
  const float margin = std::min(ShapeSpec::hullMargin, 0.1f * std::min({size.x(), size.y(), size.z()}));
  btAlignedObjectArray<btVector3> outer;
  btGeometryUtil::getPlaneEquationsFromVertices(vertices, outer);
  btAlignedObjectArray<btVector3> planes = outer;
  for (int i = 0; i < planes.size(); ++i) planes[i][3] += margin;
  btAlignedObjectArray<btVector3> shrunk;
  btGeometryUtil::getVerticesFromPlaneEquations(planes, shrunk);
  const bool flat = shrunk.size() < 4 || !(margin > 0.0f);
  // Planes of a flat hull bound no solid: rays take Bullet's own test there.
  if (flat) outer.clear();
  auto hull = std::make_unique<HullShape>(flat ? vertices : shrunk, flat ? 0.0f : margin, outer);
  return {nullptr, std::move(hull)};
}

ColliderShape triangleMesh(const std::vector<Vector3>& vertices, const std::vector<std::int32_t>& triangles) {
  auto mesh = std::make_unique<btTriangleMesh>();
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    mesh->addTriangle(toBt(vertices[triangles[i]]), toBt(vertices[triangles[i + 1]]),
                      toBt(vertices[triangles[i + 2]]));
  }
  auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  return {std::move(mesh), std::move(shape)};
}

}  // namespace

ColliderShape ColliderShape::make(const ShapeSpec& spec) {
  switch (spec.kind) {
    case ShapeSpec::Kind::Box:
      return box(spec.halfExtents);
    case ShapeSpec::Kind::Sphere:
      return sphere(spec.radius);
    case ShapeSpec::Kind::Capsule:
      return capsule(spec.radius, spec.height, spec.direction);
    case ShapeSpec::Kind::ConvexHull:
      return convexHull(spec.points);
    case ShapeSpec::Kind::TriangleMesh:
      return triangleMesh(spec.points, spec.triangles);
    case ShapeSpec::Kind::None:
      break;
  }
  return {};
}

}  // namespace plat::detail
