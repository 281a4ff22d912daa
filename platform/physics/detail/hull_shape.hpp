#pragma once
// The convex hull of a mesh collider: Bullet's hull with a tight world box (the
// box of its turned points, where Bullet turns its local box, which for a
// tumbling piece is several times too large and brings in pairs that never
// touch) and the outer face planes, kept for exact ray entry. Contacts come from
// GJK on the points and the margin; no face data is built for them.

#include <btBulletDynamicsCommon.h>

namespace plat::detail {

class HullShape final : public btConvexHullShape {
 public:
  /// points: the hull's core (the surface moved in by margin); outerPlanes: the
  /// surface's face planes as Bullet's plane equations (outward normal, w = offset,
  /// n . p + w <= 0 inside), empty when the hull is flat.
  HullShape(const btAlignedObjectArray<btVector3>& points, float margin,
            const btAlignedObjectArray<btVector3>& outerPlanes);

  const btAlignedObjectArray<btVector3>& outerPlanes() const { return outerPlanes_; }

  void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override;
  /// The inertia Bullet gives any hull (a box from its own, padded local box): the
  /// tight box is for finding pairs and bounds only.
  void calculateLocalInertia(btScalar mass, btVector3& inertia) const override;

 private:
  btAlignedObjectArray<btVector3> outerPlanes_;
};

}  // namespace plat::detail
