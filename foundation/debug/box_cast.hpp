#pragma once
// Drawing boxes and swept boxes as debug lines.
#include "foundation/debug/nuv_debug.hpp"

namespace NuvakLib::DebugUtils {

class NuvDebug::BoxCast {
 public:
  BoxCast() = delete;

  /// A box about `origin`: its four front corners are stored, the back corners are
  /// their mirrors through the origin.
  struct Box {
    plat::Vector3 localFrontTopLeft;
    plat::Vector3 localFrontTopRight;
    plat::Vector3 localFrontBottomLeft;
    plat::Vector3 localFrontBottomRight;
    plat::Vector3 origin;

    Box(plat::Vector3 origin, plat::Vector3 halfExtents);
    /// The front corners turned about the local origin.
    Box(plat::Vector3 origin, plat::Vector3 halfExtents, plat::Quaternion orientation);
    void Rotate(plat::Quaternion orientation);

    plat::Vector3 localBackTopLeft() const { return -localFrontBottomRight; }
    plat::Vector3 localBackTopRight() const { return -localFrontBottomLeft; }
    plat::Vector3 localBackBottomLeft() const { return -localFrontTopRight; }
    plat::Vector3 localBackBottomRight() const { return -localFrontTopLeft; }
    plat::Vector3 frontTopLeft() const { return origin + localFrontTopLeft; }
    plat::Vector3 frontTopRight() const { return origin + localFrontTopRight; }
    plat::Vector3 frontBottomLeft() const { return origin + localFrontBottomLeft; }
    plat::Vector3 frontBottomRight() const { return origin + localFrontBottomRight; }
    plat::Vector3 backTopLeft() const { return origin + localBackTopLeft(); }
    plat::Vector3 backTopRight() const { return origin + localBackTopRight(); }
    plat::Vector3 backBottomLeft() const { return origin + localBackBottomLeft(); }
    plat::Vector3 backBottomRight() const { return origin + localBackBottomRight(); }
  };

  /// pivot + rotation x (point - pivot).
  static plat::Vector3 RotatePointAroundPivot(plat::Vector3 point, plat::Vector3 pivot,
                                              plat::Quaternion rotation);

  /// The 12 edges: the front ring, the back ring, then the four edges joining them.
  static void DrawBox(plat::Vector3 origin, plat::Vector3 halfExtents, plat::Quaternion orientation,
                      plat::Color color, float duration = 0.0f);
  static void DrawBox(const Box& box, plat::Color color, float duration = 0.0f);
  /// The eight lines joining the start box at origin to the end box distance along the
  /// (normalised) direction, then both boxes.
  static void DrawBoxCast(plat::Vector3 origin, plat::Vector3 halfExtents, plat::Vector3 direction,
                          plat::Quaternion orientation, float distance, plat::Color color,
                          float duration = 0.0f);
  /// origin + normalised direction x hitInfoDistance.
  static plat::Vector3 CastCenterOnCollision(plat::Vector3 origin, plat::Vector3 direction,
                                             float hitInfoDistance);
  /// The box centred where the cast hit.
  static void DrawBoxCastOnHit(plat::Vector3 origin, plat::Vector3 halfExtents, plat::Vector3 direction,
                               plat::Quaternion orientation, float hitInfoDistance, plat::Color color,
                               float duration = 0.0f);
};

}  // namespace NuvakLib::DebugUtils
