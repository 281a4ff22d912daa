/*
 * Turns shapes, paths, meshes and view cones into coloured debug lines, and builds simple scene
 * objects for looking at textures, materials and poses. Round shapes take their points from one
 * circle helper, and the path overloads share templates, so the same rules hold for each container
 * type. Compound shapes are made from simpler ones, down to single lines that carry the caller's
 * colour and duration. Two pieces of state outlive a call: the lazily made helper object and the
 * corner buffer of the cube. The text and gizmo functions have empty bodies and draw nothing.
 */
#include "foundation/debug/nuv_debug.hpp"

#include <cstddef>

#include "foundation/math/vector_math.hpp"
#include "foundation/paths/bezier_math.hpp"
#include "foundation/utilities/primitive_object.hpp"
#include "foundation/utilities/texture_utils.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/physics/layer_mask.hpp"
#include "platform/render/debug.hpp"
#include "platform/render/graphics.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/ui/raw_image.hpp"

namespace NuvakLib::DebugUtils {
namespace {

using plat::Color;
using plat::Quaternion;
using plat::Vector2;
using plat::Vector3;

// Point k of a circle: the orthogonal start direction turned by 360 / nSteps x k degrees about the normal.
Vector3 CirclePoint(Vector3 center, Vector3 normal, Vector3 start, float radius, std::int32_t k,
                    std::int32_t nSteps) {
  // start must be a unit vector at right angles to normal, or the point does not lie at radius
  // from the centre. With 20 steps, k = 5 is turned by 90 degrees, and k = 20 by 360, which brings
  // the last point back to the first.
  return center + Quaternion::angleAxis(360.0f / static_cast<float>(nSteps) * static_cast<float>(k), normal) *
                      start * radius;
}

template <class Path>
void DrawPathLines(const Path& path, std::size_t count, Color color, float duration) {
  // Starting at 1 keeps i - 1 in range and makes an empty path or a single point draw nothing;
  // four points give three lines.
  for (std::size_t i = 1; i < count; ++i)
    plat::Debug::drawLine(Vector3(path[static_cast<int>(i) - 1]), Vector3(path[static_cast<int>(i)]), color,
                          duration);
}

template <class Path>
void DrawPathLoopedLines(const Path& path, std::size_t count, Color color, float duration) {
  DrawPathLines(path, count, color, duration);
  // With two points the closing line would only retrace the single segment, so closing starts at
  // three.
  if (count >= 3)
    plat::Debug::drawLine(Vector3(path[0]), Vector3(path[static_cast<int>(count) - 1]), color, duration);
}

template <class V>
void DrawOffsetLoop(const std::vector<V>& path, Color color, float offset, float duration) {
  const std::size_t n = path.size();
  // Must come before the index arithmetic below, which takes a remainder by n and reads path[n -
  // 1].
  if (n == 0) return;
  const auto moved = [&](std::size_t i) {
    const V cur = path[i];
    // Adds the unit vectors pointing from both neighbours to this point, so d runs along the
    // bisector and a positive offset pushes a convex corner outwards. Corner (1, 1) with
    // neighbours (0, 1) and (1, 0) gives (1, 0) + (0, 1), normalised to about (0.71, 0.71). The
    // offset is measured at the corner; the edges there shift by only about 0.71 of it. Adding n
    // before subtracting 1 keeps the unsigned index from wrapping at i = 0.
    const V d =
        ((cur - path[(i + 1) % n]).normalized() + (cur - path[(i + n - 1) % n]).normalized()).normalized();
    return Vector3(cur + d * offset);
  };
  for (std::size_t i = 1; i < n; ++i) plat::Debug::drawLine(moved(i - 1), moved(i), color, duration);
  // Closes the loop, which the lines above leave open between the last point and the first.
  plat::Debug::drawLine(moved(n - 1), moved(0), color, duration);
}

// Vertices come separately from the mesh so that a transformed copy can be drawn with the mesh's
// own indices. The copy must keep the mesh's vertex order and count.
void DrawTriangles(const plat::Mesh& mesh, const std::vector<Vector3>& vertices, Color color,
                   float duration) {
  for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
    const std::vector<int>& t = mesh.getTriangles(sub);
    // The i + 2 bound leaves out an incomplete triple at the end. An edge shared by two triangles
    // is drawn once for each of them.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      const Vector3 a = vertices[static_cast<std::size_t>(t[i])];
      const Vector3 b = vertices[static_cast<std::size_t>(t[i + 1])];
      const Vector3 c = vertices[static_cast<std::size_t>(t[i + 2])];
      plat::Debug::drawLine(a, b, color, duration);
      plat::Debug::drawLine(b, c, color, duration);
      plat::Debug::drawLine(c, a, color, duration);
    }
  }
}

}  // namespace

// The object is made on first use and survives scene loads, so later calls return the same
// component for as long as the handle holds it.
NuvDebug::NuvakDebugHelper& NuvDebug::Helper() {
  if (!helper) {
    plat::GameObject& go = plat::GameObject::create("Nuvak Debug Helper");
    plat::dontDestroyOnLoad(go);
    helper = go.addComponent<NuvakDebugHelper>();
  }
  return *helper;
}

void NuvDebug::DrawLine(Vector3 startPos, Vector3 endPos, Color color, float duration) {
  plat::Debug::drawLine(startPos, endPos, color, duration);
}

void NuvDebug::DrawRay(const plat::Ray& ray, float distance, Color color, float duration) {
  DrawLine(ray.origin(), ray.origin() + ray.direction() * distance, color, duration);
}

// movement is the whole displacement, so its length is the length of the line; there is no
// separate distance as in the ray overloads.
void NuvDebug::DrawRay(Vector3 startPos, Vector3 movement, Color color, float duration) {
  DrawLine(startPos, startPos + movement, color, duration);
}

void NuvDebug::DrawRay(const plat::Ray& ray, float distance, const plat::RaycastHit& hit, float hitMarkRadius,
                       Color color, float duration) {
  DrawRay(ray, distance, color, duration);
  // Without a collider the ray struck nothing, so hit.point has no meaning and no cross is drawn.
  if (hit.collider) DrawCross(hit.point, hitMarkRadius, color, duration);
}

void NuvDebug::DrawCross(Vector3 pos, float radius, Color color, float duration) {
  DrawLine(pos + Vector3::left() * radius, pos + Vector3::right() * radius, color, duration);
  DrawLine(pos + Vector3::up() * radius, pos + Vector3::down() * radius, color, duration);
  DrawLine(pos + Vector3::forward() * radius, pos + Vector3::back() * radius, color, duration);
}

// Right is red, up is green and forward is blue. The vectors are not normalised, so their lengths
// show in the drawing.
void NuvDebug::DrawAxis(Vector3 center, Vector3 right, Vector3 up, Vector3 forward, float duration) {
  DrawLine(center, center + right, Color(1, 0, 0, 1), duration);
  DrawLine(center, center + up, Color(0, 1, 0, 1), duration);
  DrawLine(center, center + forward, Color(0, 0, 1, 1), duration);
}

void NuvDebug::DrawCube(Vector3 center, Vector3 size, Quaternion rot, Color color, float duration) {
  // Scaling comes before rotation, so size is measured along the cube's own axes. The loops below
  // rely on the order of the table: points 0 to 3 run around one face, 4 to 7 around the opposite
  // one, and i + 4 lies across from i. The buffer is not local, and each call overwrites it.
  for (std::size_t i = 0; i < CubeLocalPoints.size(); ++i)
    Vec3Buffer[i] = center + rot * Vector3::scale(CubeLocalPoints[i], size);
  const auto& p = Vec3Buffer;
  for (std::size_t i = 0; i < 4; ++i) DrawLine(p[i], p[(i + 1) % 4], color, duration);
  // The 4 is added after the remainder so the ring stays within 4 to 7: i = 3 joins point 7 to
  // point 4.
  for (std::size_t i = 0; i < 4; ++i) DrawLine(p[4 + i], p[4 + (i + 1) % 4], color, duration);
  for (std::size_t i = 0; i < 4; ++i) DrawLine(p[i], p[i + 4], color, duration);
}

void NuvDebug::DrawRect(Vector3 center, Vector2 size, Quaternion rotation, Color color, float duration) {
  // The rectangle lies in the local XZ plane, with size.y measured along forward. Unrotated, size
  // (4, 2) puts the corners at x = ±2 and z = ±1 from the centre.
  const Vector3 R = rotation * Vector3::right() * (size.x / 2.0f);
  const Vector3 F = rotation * Vector3::forward() * (size.y / 2.0f);
  const Vector3 corners[] = {center - R + F, center + R + F, center + R - F, center - R - F};
  for (std::size_t i = 0; i < 4; ++i) DrawLine(corners[i], corners[(i + 1) % 4], color, duration);
}

void NuvDebug::DrawPlane(const plat::Plane& plane, float normalDrawDistance, Vector3 refPoint, Vector2 size,
                         Color color, float duration) {
  // A plane has no end, so refPoint chooses which patch is shown: the one centred on the plane's
  // point nearest to it.
  const Vector3 c = plane.closestPointOnPlane(refPoint);
  // The plane normal becomes the local up axis, which leaves right and forward lying in the plane.
  // The patch's turn about the normal is whatever GetOrthogonal yields.
  const Quaternion rotation =
      Quaternion::lookRotation(Math::VectorMath::GetOrthogonal(plane.normal), plane.normal);
  const Vector3 R = rotation * Vector3::right() * (size.x / 2.0f);
  const Vector3 F = rotation * Vector3::forward() * (size.y / 2.0f);
  const Vector3 A = c + R + F, B = c + R - F, C = c - R - F, D = c - R + F;
  DrawLine(D, A, color, duration);
  DrawLine(A, B, color, duration);
  DrawLine(B, C, color, duration);
  DrawLine(C, D, color, duration);
  DrawLine(c, c + plane.normal * normalDrawDistance, color, duration);
  // The lines from the corners to the centre form a cross that marks the foot of the normal.
  DrawLine(D, c, color, duration);
  DrawLine(A, c, color, duration);
  DrawLine(B, c, color, duration);
  DrawLine(C, c, color, duration);
}

void NuvDebug::DrawTriangle(Vector3 p0, Vector3 p1, Vector3 p2, Color color, float duration) {
  DrawLine(p0, p1, color, duration);
  DrawLine(p1, p2, color, duration);
  DrawLine(p2, p0, color, duration);
}

// Fewer than three points logs an error and draws nothing; points after the third are ignored.
void NuvDebug::DrawTriangle(std::span<const Vector3> points, Color color, float duration) {
  if (points.size() < 3) {
    base::Log::error("NuvDebug.DrawTriangle: " + std::to_string(points.size()) + " points, 3 are needed");
    return;
  }
  DrawTriangle(points[0], points[1], points[2], color, duration);
}

void NuvDebug::DrawCircleOnPlane(Vector3 center, Vector3 planeNormal, float radius, Color color,
                                 float duration, std::int32_t nSteps) {
  const Vector3 start = Math::VectorMath::GetOrthogonal(planeNormal).normalized();
  // Neighbouring segments compute their shared end from the same k, so the outline has no gaps.
  // With nSteps of zero or less the loop never runs, and the division by nSteps is never reached.
  for (std::int32_t k = 0; k < nSteps; ++k)
    DrawLine(CirclePoint(center, planeNormal, start, radius, k, nSteps),
             CirclePoint(center, planeNormal, start, radius, k + 1, nSteps), color, duration);
}

void NuvDebug::DrawCircleOnXY(Vector3 center, float radius, Color color, float duration,
                              std::int32_t nSteps) {
  // The plane is given by its normal, so the XY circle passes the z axis; the XZ and YZ versions
  // pass y and x in the same way.
  DrawCircleOnPlane(center, Vector3::forward(), radius, color, duration, nSteps);
}

void NuvDebug::DrawCircleOnXZ(Vector3 center, float radius, Color color, float duration,
                              std::int32_t nSteps) {
  DrawCircleOnPlane(center, Vector3::up(), radius, color, duration, nSteps);
}

void NuvDebug::DrawCircleOnYZ(Vector3 center, float radius, Color color, float duration,
                              std::int32_t nSteps) {
  DrawCircleOnPlane(center, Vector3::right(), radius, color, duration, nSteps);
}

// Three great circles stand for the sphere, which costs 3 x nSteps lines.
void NuvDebug::DrawSphere(Vector3 center, float radius, Color color, float duration, std::int32_t nSteps) {
  DrawCircleOnXY(center, radius, color, duration, nSteps);
  DrawCircleOnXZ(center, radius, color, duration, nSteps);
  DrawCircleOnYZ(center, radius, color, duration, nSteps);
}

void NuvDebug::DrawCylinder(Vector3 center, Vector3 up, float height, float radius, Color color,
                            float duration, std::int32_t nSteps) {
  // One start direction serves both rims, so rim points with the same k lie directly above each
  // other and the side lines run parallel to up.
  const Vector3 start = Math::VectorMath::GetOrthogonal(up).normalized();
  // up should have unit length: it is scaled as given, so a vector of length 2 would double the
  // drawn height.
  const Vector3 top = center + up * (height / 2.0f);
  const Vector3 bottom = center - up * (height / 2.0f);
  for (std::int32_t k = 0; k < nSteps; ++k) {
    const Vector3 t0 = CirclePoint(top, up, start, radius, k, nSteps);
    const Vector3 b0 = CirclePoint(bottom, up, start, radius, k, nSteps);
    DrawLine(t0, CirclePoint(top, up, start, radius, k + 1, nSteps), color, duration);
    DrawLine(b0, CirclePoint(bottom, up, start, radius, k + 1, nSteps), color, duration);
    DrawLine(t0, b0, color, duration);
  }
}

void NuvDebug::DrawCapsule(Vector3 center, float height, float radius, Quaternion rot, Color color,
                           float duration) {
  // height covers the whole capsule with both caps, so h is the distance between the sphere
  // centres. Height 2 with radius 0.5 gives h = 1 and centres 0.5 above and below the middle. It
  // assumes a height of at least two radii.
  const float h = height - 2.0f * radius;
  const Vector3 top = center + rot * (Vector3::up() * (h / 2.0f));
  const Vector3 bottom = center + rot * (Vector3::down() * (h / 2.0f));
  // Each end sphere is the local XY, XZ and YZ circles, turned with the capsule as a whole
  // (start points included), not circles set up afresh around the turned axes.
  constexpr std::int32_t kSphereSteps = 15;
  for (const Vector3& c : {top, bottom}) {
    for (const Vector3& normal : {Vector3::forward(), Vector3::up(), Vector3::right()}) {
      const Vector3 start = Math::VectorMath::GetOrthogonal(normal).normalized();
      for (std::int32_t k = 0; k < kSphereSteps; ++k)
        DrawLine(c + rot * CirclePoint(Vector3::zero(), normal, start, radius, k, kSphereSteps),
                 c + rot * CirclePoint(Vector3::zero(), normal, start, radius, k + 1, kSphereSteps), color,
                 duration);
    }
  }
  // The four side lines touch the end spheres where their local XZ circles cross the local x and z
  // axes, so they join the spheres without a step.
  for (const Vector3& side : {Vector3::forward(), Vector3::back(), Vector3::right(), Vector3::left()}) {
    const Vector3 offset = rot * (side * radius);
    DrawLine(top + offset, bottom + offset, color, duration);
  }
}

void NuvDebug::DrawCapsule(const plat::CapsuleCollider& capsuleCollider, Color color, float duration) {
  const plat::Transform& t = capsuleCollider.transform();
  // DrawCapsule builds along local up, so the collider's other axes need an extra turn: direction
  // 0 lays up along x by 90 degrees about z, and direction 2 lays it along z by 90 degrees about
  // x. Being the right-hand factor below, this turn applies before the object's own rotation.
  Quaternion axis = Quaternion::identity();
  if (capsuleCollider.direction() == 0) axis = Quaternion::euler(0.0f, 0.0f, 90.0f);
  if (capsuleCollider.direction() == 2) axis = Quaternion::euler(90.0f, 0.0f, 0.0f);
  DrawCapsule(t.transformPoint(capsuleCollider.center()), capsuleCollider.height(), capsuleCollider.radius(),
              t.rotation() * axis, color, duration);
}

void NuvDebug::DrawCapsuleGizmos(float, float) {}

void NuvDebug::DrawFieldOfView(Vector3 pos, Vector3 forwardNormalized, float visionHalfAngleDeg, float offset,
                               float range, Color color, float duration, std::int32_t nSteps) {
  // The fan's apex sits offset behind pos and each line starts offset out from it, so the middle
  // line starts exactly at pos and the others on an arc through pos. Each line is range long.
  const Vector3 base = pos - forwardNormalized * offset;
  // Draws nSteps + 1 lines so that both edges of the view are included. A half angle of 45 with 10
  // steps goes from -45 to 45 in steps of 9 degrees. nSteps must be at least 1, because the step
  // size is divided by it.
  for (std::int32_t k = 0; k <= nSteps; ++k) {
    const float angle =
        2.0f * visionHalfAngleDeg / static_cast<float>(nSteps) * static_cast<float>(k) - visionHalfAngleDeg;
    const Vector3 d = (Quaternion::angleAxis(angle, Vector3::up()) * forwardNormalized).normalized();
    DrawLine(base + d * offset, base + d * (offset + range), color, duration);
  }
}

void NuvDebug::DrawArch(Vector3 pos, Vector3 forwardNormalized, float halfAngle, float angleOffset,
                        float range, Color color, float duration, std::int32_t nSteps) {
  for (std::int32_t k = 0; k <= nSteps; ++k) {
    // angleOffset swings the whole fan about the world up axis: a half angle of 30 with an offset
    // of 90 covers 60 to 120 degrees. Unlike the field of view, all lines start at pos itself.
    const float angle =
        2.0f * halfAngle / static_cast<float>(nSteps) * static_cast<float>(k) + angleOffset - halfAngle;
    DrawLine(pos, pos + Quaternion::angleAxis(angle, Vector3::up()) * forwardNormalized * range, color,
             duration);
  }
}

void NuvDebug::DrawBezier(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Color color, std::int32_t nSteps,
                          float duration) {
  // The first sample is the curve's start, so the first line has no length and nSteps samples give
  // nSteps - 1 visible segments. With 5 steps t takes 0, 0.25, 0.5, 0.75 and 1; dividing by nSteps
  // - 1 is what makes the last sample reach the end.
  Vector3 previous = p1;
  for (std::int32_t k = 0; k < nSteps; ++k) {
    // One step has no spacing to divide by: it samples the start.
    const float t = nSteps > 1 ? static_cast<float>(k) / static_cast<float>(nSteps - 1) : 0.0f;
    const Vector3 point = NuvakGame::Templates::Spline::BezierMath::GetPoint(p1, p2, p3, p4, t);
    DrawLine(previous, point, color, duration);
    previous = point;
  }
}

void NuvDebug::DrawPath(const std::vector<Vector2>& path, Color color, float duration) {
  DrawPathLines(path, path.size(), color, duration);
}

void NuvDebug::DrawPath(const Nuvak::Ecs::DynamicArray<Vector2>& path, Color color, float duration) {
  // numberOfItems sets the limit, so entries of the array from that index on are not read.
  DrawPathLines(path, static_cast<std::size_t>(path.numberOfItems), color, duration);
}

void NuvDebug::DrawPath(const std::vector<Vector3>& path, Color color, float duration) {
  DrawPathLines(path, path.size(), color, duration);
}

void NuvDebug::DrawPathLooped(const std::vector<Vector2>& path, Color color, float duration) {
  DrawPathLoopedLines(path, path.size(), color, duration);
}

void NuvDebug::DrawPathLooped(const Nuvak::Ecs::DynamicArray<Vector2>& path, Color color, float duration) {
  DrawPathLoopedLines(path, static_cast<std::size_t>(path.numberOfItems), color, duration);
}

void NuvDebug::DrawPathLooped(const std::vector<Vector3>& path, Color color, float duration) {
  DrawPathLoopedLines(path, path.size(), color, duration);
}

void NuvDebug::DrawPathLoopedWthOffset(const std::vector<Vector2>& path, Color color, float offset,
                                       float duration) {
  DrawOffsetLoop(path, color, offset, duration);
}

void NuvDebug::DrawPathLoopedWthOffset(const std::vector<Vector3>& path, Color color, float offset,
                                       float duration) {
  DrawOffsetLoop(path, color, offset, duration);
}

void NuvDebug::DrawWireFrame(const plat::Mesh& mesh, Color color, float duration) {
  DrawTriangles(mesh, mesh.vertices(), color, duration);
}

void NuvDebug::DrawWireFrame(const plat::Mesh& mesh, const plat::Matrix4x4& m, Color color, float duration) {
  // Works on a copy, so the mesh keeps its vertices. Transforming in place keeps the order, which
  // the triangle indices depend on.
  std::vector<Vector3> vertices = mesh.vertices();
  for (Vector3& v : vertices) v = m.multiplyPoint(v);
  DrawTriangles(mesh, vertices, color, duration);
}

void NuvDebug::DrawText(const std::string&, Vector3, Color, std::int32_t) {}

void NuvDebug::DrawTextOnGizmos(const std::string&, Vector3, Color, std::int32_t) {}

std::string NuvDebug::LayerMaskToString(std::int32_t layerMask) {
  std::string text;
  // The unsigned copy lets bit 31 be tested like the others rather than as a sign. A mask of 5
  // gives the names of layers 0 and 2, each followed by a comma and a space, also after the last;
  // a mask of 0 gives an empty string.
  const auto mask = static_cast<std::uint32_t>(layerMask);
  for (int layer = 0; layer < 32; ++layer)
    if ((mask >> layer) & 1u) text += plat::LayerMask::layerToName(layer) + ", ";
  return text;
}

void NuvDebug::LogLayerMask(std::int32_t layerMask) { base::Log::info(LayerMaskToString(layerMask)); }

plat::GameObject& NuvDebug::DebugTexture(const plat::Texture& texture, const std::string& name) {
  // The source is drawn into a render texture of its own size and read back from there, so the new
  // object shows a separate copy of the pixels as they are now.
  auto temporary = std::make_shared<plat::RenderTexture>(texture.width(), texture.height());
  plat::Graphics::blit(texture, *temporary);
  std::shared_ptr<plat::Texture2D> copy = Utils::TextureUtils::ReadTextureAndApply(temporary);
  // Gives up this function's hold on the render texture, which may happen only after the pixels
  // have been read.
  temporary.reset();
  plat::GameObject& go = plat::GameObject::create(name);
  go.addComponent<plat::RawImage>().setTexture(std::move(copy));
  return go;
}

plat::GameObject& NuvDebug::DebugMaterial(const plat::Material& material, const std::string& name) {
  plat::GameObject& go = plat::GameObject::create(name);
  // The renderer gets its own copy of the material because the parameter is a plain reference,
  // with no ownership to share.
  go.addComponent<plat::MeshRenderer>().setSharedMaterial(std::make_shared<plat::Material>(material));
  return go;
}

plat::GameObject& NuvDebug::DebugGameObject(Vector3 pos, const std::string& name) {
  return DebugGameObject(pos, Quaternion::identity(), name);
}

plat::GameObject& NuvDebug::DebugGameObject(Vector3 pos, Quaternion rot, const std::string& name) {
  plat::GameObject& go = plat::GameObject::create(name);
  go.transform().setPositionAndRotation(pos, rot);
  return go;
}

plat::GameObject& NuvDebug::DebugCharacter(Vector3 pos, Quaternion rotation, const std::string& name,
                                           std::shared_ptr<plat::Material> bodyMaterial,
                                           std::shared_ptr<plat::Material> eyeMaterial) {
  // The root carries the caller's pose and the parts are children placed in its local space, so
  // moving or turning the root moves the whole figure.
  plat::GameObject& root = DebugGameObject(pos, rotation, name);
  plat::GameObject& body = Utils::CreatePrimitiveObject(plat::PrimitiveType::Capsule);
  body.transform().setParent(&root.transform(), false);
  body.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
  plat::GameObject& visor = Utils::CreatePrimitiveObject(plat::PrimitiveType::Cube);
  visor.transform().setParent(&root.transform(), false);
  // The visor sits in front of the body's middle, along local forward, so the figure shows which
  // way it faces; the scale below flattens it to a band a quarter as high.
  visor.transform().setLocalPosition({0.0f, 1.25f, 0.25f});
  visor.transform().setLocalScale({1.0f, 0.25f, 1.0f});
  // A null material leaves the primitive's own in place, for the visor and the body alike.
  if (eyeMaterial) visor.getComponent<plat::MeshRenderer>()->setSharedMaterial(std::move(eyeMaterial));
  if (bodyMaterial) body.getComponent<plat::MeshRenderer>()->setSharedMaterial(std::move(bodyMaterial));
  return root;
}

}  // namespace NuvakLib::DebugUtils
