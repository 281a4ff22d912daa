/*
 * Draws oriented boxes and swept boxes as debug lines. A box holds its centre and four front
 * corners relative to that centre; the corners may be turned first, and the origin is added only
 * when a corner is read for drawing. The drawing functions that take loose values build such boxes
 * and pass them to the one DrawBox that emits the edges, so every box gets the same 12 lines.
 * Casts move the centre along the normalised direction and keep size and orientation unchanged.
 */
#include "foundation/debug/box_cast.hpp"

#include "platform/render/debug.hpp"

namespace NuvakLib::DebugUtils {

using plat::Color;
using plat::Quaternion;
using plat::Vector3;

// Front means the negative z side. Half extents (1, 2, 3) give a front top left of (-1, 2, -3),
// and its mirror, the back bottom right, is (1, -2, 3).
NuvDebug::BoxCast::Box::Box(Vector3 origin, Vector3 halfExtents)
    : localFrontTopLeft(-halfExtents.x, halfExtents.y, -halfExtents.z),
      localFrontTopRight(halfExtents.x, halfExtents.y, -halfExtents.z),
      localFrontBottomLeft(-halfExtents.x, -halfExtents.y, -halfExtents.z),
      localFrontBottomRight(halfExtents.x, -halfExtents.y, -halfExtents.z),
      origin(origin) {}

// The turned corners are computed before any member is written: GCC 12 at -O2 lost the
// corner stores when this constructor delegated and then called Rotate.
NuvDebug::BoxCast::Box::Box(Vector3 origin, Vector3 halfExtents, Quaternion orientation)
    : localFrontTopLeft(RotatePointAroundPivot(Vector3(-halfExtents.x, halfExtents.y, -halfExtents.z),
                                               Vector3::zero(), orientation)),
      localFrontTopRight(RotatePointAroundPivot(Vector3(halfExtents.x, halfExtents.y, -halfExtents.z),
                                                Vector3::zero(), orientation)),
      localFrontBottomLeft(RotatePointAroundPivot(Vector3(-halfExtents.x, -halfExtents.y, -halfExtents.z),
                                                  Vector3::zero(), orientation)),
      localFrontBottomRight(RotatePointAroundPivot(Vector3(halfExtents.x, -halfExtents.y, -halfExtents.z),
                                                   Vector3::zero(), orientation)),
      origin(origin) {}

// Turning the four stored corners turns the whole box, because the back corners are negated from
// them on demand. Calls add up: each one turns the corners as the last call left them, and the
// origin stays put.
void NuvDebug::BoxCast::Box::Rotate(Quaternion orientation) {
  localFrontTopLeft = RotatePointAroundPivot(localFrontTopLeft, Vector3::zero(), orientation);
  localFrontTopRight = RotatePointAroundPivot(localFrontTopRight, Vector3::zero(), orientation);
  localFrontBottomLeft = RotatePointAroundPivot(localFrontBottomLeft, Vector3::zero(), orientation);
  localFrontBottomRight = RotatePointAroundPivot(localFrontBottomRight, Vector3::zero(), orientation);
}

// With pivot (1, 0, 0), point (2, 0, 0) and a rotation taking +x to +y, the difference (1, 0, 0)
// becomes (0, 1, 0) and the result is (1, 1, 0).
Vector3 NuvDebug::BoxCast::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation) {
  return pivot + rotation * (point - pivot);
}

void NuvDebug::BoxCast::DrawBox(Vector3 origin, Vector3 halfExtents, Quaternion orientation, Color color,
                                float duration) {
  DrawBox(Box(origin, halfExtents, orientation), color, duration);
}

void NuvDebug::BoxCast::DrawBox(const Box& box, Color color, float duration) {
  const auto line = [&](Vector3 a, Vector3 b) { plat::Debug::drawLine(a, b, color, duration); };
  line(box.frontTopLeft(), box.frontTopRight());
  line(box.frontTopRight(), box.frontBottomRight());
  line(box.frontBottomRight(), box.frontBottomLeft());
  line(box.frontBottomLeft(), box.frontTopLeft());
  line(box.backTopLeft(), box.backTopRight());
  line(box.backTopRight(), box.backBottomRight());
  line(box.backBottomRight(), box.backBottomLeft());
  line(box.backBottomLeft(), box.backTopLeft());
  // Each front corner joins the back corner of the same name, not its mirror, which would give a
  // diagonal through the box.
  line(box.frontTopLeft(), box.backTopLeft());
  line(box.frontTopRight(), box.backTopRight());
  line(box.frontBottomRight(), box.backBottomRight());
  line(box.frontBottomLeft(), box.backBottomLeft());
}

void NuvDebug::BoxCast::DrawBoxCast(Vector3 origin, Vector3 halfExtents, Vector3 direction,
                                    Quaternion orientation, float distance, Color color, float duration) {
  const Box start(origin, halfExtents, orientation);
  // Normalising makes distance a world length: direction (0, 0, 5) with distance 2 moves the
  // centre by 2 along z, not by 10.
  const Box end(origin + direction.normalized() * distance, halfExtents, orientation);
  const auto line = [&](Vector3 a, Vector3 b) { plat::Debug::drawLine(a, b, color, duration); };
  line(start.frontTopLeft(), end.frontTopLeft());
  line(start.frontTopRight(), end.frontTopRight());
  line(start.frontBottomLeft(), end.frontBottomLeft());
  line(start.frontBottomRight(), end.frontBottomRight());
  line(start.backTopLeft(), end.backTopLeft());
  line(start.backTopRight(), end.backTopRight());
  line(start.backBottomLeft(), end.backBottomLeft());
  line(start.backBottomRight(), end.backBottomRight());
  DrawBox(start, color, duration);
  DrawBox(end, color, duration);
}

Vector3 NuvDebug::BoxCast::CastCenterOnCollision(Vector3 origin, Vector3 direction, float hitInfoDistance) {
  return origin + direction.normalized() * hitInfoDistance;
}

void NuvDebug::BoxCast::DrawBoxCastOnHit(Vector3 origin, Vector3 halfExtents, Vector3 direction,
                                         Quaternion orientation, float hitInfoDistance, Color color,
                                         float duration) {
  // The distance is how far the box centre travelled before the hit, so the box is drawn where it
  // stopped, not centred on the contact point.
  DrawBox(CastCenterOnCollision(origin, direction, hitInfoDistance), halfExtents, orientation, color,
          duration);
}

}  // namespace NuvakLib::DebugUtils
