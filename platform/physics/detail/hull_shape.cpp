/*
 * Builds the hull from its core points and computes two boxes for it: a tight one around the
 * turned points for the world bounds, and Bullet's own for the inertia.
 */
#include "platform/physics/detail/hull_shape.hpp"

namespace plat::detail {

HullShape::HullShape(const btAlignedObjectArray<btVector3>& points, float margin,
                     const btAlignedObjectArray<btVector3>& outerPlanes)
    : outerPlanes_(outerPlanes) {
  // False puts off the local box, which is then computed once for all points.
  for (int i = 0; i < points.size(); ++i) addPoint(points[i], false);
  recalcLocalAabb();
  optimizeConvexHull();
  setMargin(margin);
}

void HullShape::getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const {
  const btVector3 margin(getMargin(), getMargin(), getMargin());
  // Without points the box is just the margin around the origin.
  if (getNumPoints() == 0) {
    aabbMin = t.getOrigin() - margin;
    aabbMax = t.getOrigin() + margin;
    return;
  }
  const btMatrix3x3& basis = t.getBasis();
  const btVector3* points = getUnscaledPoints();
  btVector3 lo = basis * points[0];
  btVector3 hi = lo;
  for (int i = 1; i < getNumPoints(); ++i) {
    const btVector3 p = basis * points[i];
    lo.setMin(p);
    hi.setMax(p);
  }
  aabbMin = t.getOrigin() + lo - margin;
  aabbMax = t.getOrigin() + hi + margin;
}

void HullShape::calculateLocalInertia(btScalar mass, btVector3& inertia) const {
  btVector3 lo;
  btVector3 hi;
  // Named explicitly, since a plain call would use the tight override.
  btConvexHullShape::getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 size = hi - lo + btVector3(2, 2, 2) * getMargin();
  const btVector3 sq = size * size;
  // Solid box formula: size (1, 2, 3) and mass 12 give (13, 10, 5).
  inertia = btVector3(sq.y() + sq.z(), sq.x() + sq.z(), sq.x() + sq.y()) * (mass / 12.0f);
}

}  // namespace plat::detail
