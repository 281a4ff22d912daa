#pragma once
// Seeing geometry while developing: every shape is drawn as platform debug lines
// (start, end, colour, duration in seconds; 0 shows for one frame), which the
// renderer shows and tests read. Also value and layer-mask logging and marker
// objects in the scene. Gizmo and text variants belong to the scene editor, which
// this build does not have: they draw nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "base/log.hpp"
#include "ecs/dynamic_array.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"
#include "platform/math/color.hpp"
#include "platform/math/matrix4x4.hpp"
#include "platform/math/plane.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/ray.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/raycast_hit.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/texture.hpp"

namespace NuvakLib::DebugUtils {

class NuvDebug {
 public:
  NuvDebug() = delete;

  struct TextInfo {
    std::string text;
    std::int32_t fontSize = 0;
    plat::Vector3 pos;
    plat::Color color;
  };

  /// The scene object that would show queued texts; nothing queues any in this build.
  class NuvakDebugHelper : public plat::Script {
   public:
    NuvakDebugHelper() = default;
    NuvakDebugHelper(const NuvakDebugHelper&) = default;
    Nuvak::Ecs::DynamicArray<TextInfo> textInfos{32};
  };

  /// Created on first use as "Nuvak Debug Helper", kept across scene loads.
  static NuvakDebugHelper& Helper();

  /// The corners of a unit cube about the origin: the top face, then the bottom face,
  /// each in ring order.
  static constexpr std::array<plat::Vector3, 8> CubeLocalPoints = {
      plat::Vector3(0.5f, 0.5f, 0.5f),    plat::Vector3(-0.5f, 0.5f, 0.5f), plat::Vector3(-0.5f, 0.5f, -0.5f),
      plat::Vector3(0.5f, 0.5f, -0.5f),   plat::Vector3(0.5f, -0.5f, 0.5f), plat::Vector3(-0.5f, -0.5f, 0.5f),
      plat::Vector3(-0.5f, -0.5f, -0.5f), plat::Vector3(0.5f, -0.5f, -0.5f)};
  /// Scratch space for transformed points.
  static inline std::array<plat::Vector3, 100> Vec3Buffer{};

  static void DrawLine(plat::Vector3 startPos, plat::Vector3 endPos, plat::Color color,
                       float duration = 0.0f);
  static void DrawRay(const plat::Ray& ray, float distance, plat::Color color, float duration = 0.0f);
  static void DrawRay(plat::Vector3 startPos, plat::Vector3 movement, plat::Color color,
                      float duration = 0.0f);
  /// The ray, plus a cross of hitMarkRadius at the hit point when the hit has a collider.
  static void DrawRay(const plat::Ray& ray, float distance, const plat::RaycastHit& hit, float hitMarkRadius,
                      plat::Color color, float duration = 0.0f);
  static void DrawCross(plat::Vector3 pos, float radius, plat::Color color, float duration = 0.0f);
  /// right in red, up in green, forward in blue, from center.
  static void DrawAxis(plat::Vector3 center, plat::Vector3 right, plat::Vector3 up, plat::Vector3 forward,
                       float duration = 0.0f);
  static void DrawCube(plat::Vector3 center, plat::Vector3 size, plat::Quaternion rot, plat::Color color,
                       float duration = 0.0f);
  /// In the plane of rotation x right (width size.x) and rotation x forward (height size.y).
  static void DrawRect(plat::Vector3 center, plat::Vector2 size, plat::Quaternion rotation, plat::Color color,
                       float duration = 0.0f);
  /// A rectangle of the plane around the point nearest refPoint, its normal and its diagonals.
  static void DrawPlane(const plat::Plane& plane, float normalDrawDistance, plat::Vector3 refPoint,
                        plat::Vector2 size, plat::Color color, float duration = 0.0f);
  static void DrawTriangle(plat::Vector3 p0, plat::Vector3 p1, plat::Vector3 p2, plat::Color color,
                           float duration = 0.0f);
  /// The first three points.
  static void DrawTriangle(std::span<const plat::Vector3> points, plat::Color color, float duration = 0.0f);
  static void DrawCircleOnPlane(plat::Vector3 center, plat::Vector3 planeNormal, float radius,
                                plat::Color color, float duration = 0.0f, std::int32_t nSteps = 30);
  static void DrawCircleOnXY(plat::Vector3 center, float radius, plat::Color color, float duration = 0.0f,
                             std::int32_t nSteps = 30);
  static void DrawCircleOnXZ(plat::Vector3 center, float radius, plat::Color color, float duration = 0.0f,
                             std::int32_t nSteps = 30);
  static void DrawCircleOnYZ(plat::Vector3 center, float radius, plat::Color color, float duration = 0.0f,
                             std::int32_t nSteps = 30);
  static void DrawSphere(plat::Vector3 center, float radius, plat::Color color, float duration = 0.0f,
                         std::int32_t nSteps = 15);
  static void DrawCylinder(plat::Vector3 center, plat::Vector3 up, float height, float radius,
                           plat::Color color, float duration = 0.0f, std::int32_t nSteps = 30);
  /// Spheres of radius at local +-up x (height - 2 radius) / 2 and four lines joining them.
  static void DrawCapsule(plat::Vector3 center, float height, float radius, plat::Quaternion rot,
                          plat::Color color, float duration = 0.0f);
  static void DrawCapsule(const plat::CapsuleCollider& capsuleCollider, plat::Color color,
                          float duration = 0.0f);
  static void DrawCapsuleGizmos(float height, float radius);
  static void DrawFieldOfView(plat::Vector3 pos, plat::Vector3 forwardNormalized, float visionHalfAngleDeg,
                              float offset, float range, plat::Color color, float duration = 0.0f,
                              std::int32_t nSteps = 10);
  static void DrawArch(plat::Vector3 pos, plat::Vector3 forwardNormalized, float halfAngle, float angleOffset,
                       float range, plat::Color color, float duration = 0.0f, std::int32_t nSteps = 10);
  /// nSteps points along the curve from p1, joined by lines (the first one from p1 to itself).
  static void DrawBezier(plat::Vector3 p1, plat::Vector3 p2, plat::Vector3 p3, plat::Vector3 p4,
                         plat::Color color, std::int32_t nSteps = 30, float duration = 0.0f);
  static void DrawPath(const std::vector<plat::Vector2>& path, plat::Color color, float duration = 0.0f);
  static void DrawPath(const Nuvak::Ecs::DynamicArray<plat::Vector2>& path, plat::Color color,
                       float duration = 0.0f);
  static void DrawPath(const std::vector<plat::Vector3>& path, plat::Color color, float duration = 0.0f);
  /// DrawPath plus a line from the first point to the last when there are at least 3.
  static void DrawPathLooped(const std::vector<plat::Vector2>& path, plat::Color color,
                             float duration = 0.0f);
  static void DrawPathLooped(const Nuvak::Ecs::DynamicArray<plat::Vector2>& path, plat::Color color,
                             float duration = 0.0f);
  static void DrawPathLooped(const std::vector<plat::Vector3>& path, plat::Color color,
                             float duration = 0.0f);
  /// The closed path with every point moved by offset along its corner's bisector.
  static void DrawPathLoopedWthOffset(const std::vector<plat::Vector2>& path, plat::Color color, float offset,
                                      float duration = 0.0f);
  static void DrawPathLoopedWthOffset(const std::vector<plat::Vector3>& path, plat::Color color, float offset,
                                      float duration = 0.0f);
  /// The three edges of every triangle, in the mesh's own coordinates (or transformed by m).
  static void DrawWireFrame(const plat::Mesh& mesh, plat::Color color, float duration = 0.0f);
  static void DrawWireFrame(const plat::Mesh& mesh, const plat::Matrix4x4& m, plat::Color color,
                            float duration = 0.0f);
  static void DrawText(const std::string& text, plat::Vector3 pos, plat::Color color,
                       std::int32_t fontSize = 16);
  static void DrawTextOnGizmos(const std::string& text, plat::Vector3 pos, plat::Color color,
                               std::int32_t fontSize = 16);

  /// Logs the arguments joined by ", ".
  template <class... Args>
  static void Log(const Args&... args) {
    std::ostringstream out;
    const char* separator = "";
    ((out << separator << args, separator = ", "), ...);
    base::Log::info(out.str());
  }
  /// The names of the set layers, ascending, each followed by ", ".
  static std::string LayerMaskToString(std::int32_t layerMask);
  static void LogLayerMask(std::int32_t layerMask);

  /// A readable copy of the texture shown in a raw image on a new object called name.
  static plat::GameObject& DebugTexture(const plat::Texture& texture, const std::string& name);
  /// A new object called name whose mesh renderer has a copy of the material.
  static plat::GameObject& DebugMaterial(const plat::Material& material, const std::string& name);
  static plat::GameObject& DebugGameObject(plat::Vector3 pos, const std::string& name);
  static plat::GameObject& DebugGameObject(plat::Vector3 pos, plat::Quaternion rot, const std::string& name);
  /// A capsule body and a flat cube visor under a new object at the pose.
  static plat::GameObject& DebugCharacter(plat::Vector3 pos, plat::Quaternion rotation,
                                          const std::string& name = "DebugCharacter",
                                          std::shared_ptr<plat::Material> bodyMaterial = nullptr,
                                          std::shared_ptr<plat::Material> eyeMaterial = nullptr);

  class BoxCast;

 private:
  static inline plat::Ref<NuvakDebugHelper> helper;
};

}  // namespace NuvakLib::DebugUtils
