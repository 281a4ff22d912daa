#pragma once
// A closed convex polyhedron as shared vertices and outward-wound polygon faces,
// cut by half-spaces. Every face loop is wound so that cross(v1 - v0, v2 - v0)
// points out of the solid; faces remember whether they come from the source
// surface or from a cut, which decides their submesh.

#include <vector>

#include "platform/demolition/detail/vec3d.hpp"

namespace plat {

enum class FaceKind { Outer, Cut };

class ConvexPolyhedron {
 public:
  struct Face {
    std::vector<int> loop;
    detail::Plane3d plane;
    FaceKind kind = FaceKind::Outer;
  };

  /// The empty solid.
  ConvexPolyhedron() = default;
  /// The axis-aligned box between two corners, all faces of one kind.
  static ConvexPolyhedron box(detail::Vec3d min, detail::Vec3d max, FaceKind kind);

  /// The part behind the plane (signed distance <= 0). Vertices within
  /// `tolerance` of the plane count as on it, so a cut that only grazes the
  /// solid leaves it unchanged and one that removes at most a sliver of
  /// `tolerance` removes nothing. The new face gets `kind`.
  ConvexPolyhedron clipped(const detail::Plane3d& plane, FaceKind kind, double tolerance) const;

  bool empty() const { return faces_.empty(); }
  const std::vector<detail::Vec3d>& vertices() const { return vertices_; }
  const std::vector<Face>& faces() const { return faces_; }

  double volume() const;
  /// Centre of mass of the solid (the vertex mean when it has no volume).
  detail::Vec3d centroid() const;
  void bounds(detail::Vec3d& min, detail::Vec3d& max) const;
  /// Largest distance from a point to a vertex.
  double maxDistance(detail::Vec3d from) const;
  /// True when the point lies deeper than `margin` behind every face.
  bool contains(detail::Vec3d p, double margin) const;

  /// Every directed edge is matched by its reverse in another face.
  bool isClosed() const;
  /// No vertex lies more than `tolerance` in front of any face plane.
  bool isConvex(double tolerance) const;

 private:
  std::vector<detail::Vec3d> vertices_;
  std::vector<Face> faces_;
};

}  // namespace plat
