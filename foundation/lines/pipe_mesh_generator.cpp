/*
 * Builds smooth tubes by sizing the buffers, writing the indices, then writing the body rings and
 * finally the caps. Indices are computed from ring counts alone, so they must agree with the order
 * in which the vertices are written later. vertexCounter_ carries the write position from the body
 * rings to the rounded caps, and directionLookUp supplies the same circle of directions to every
 * ring.
 */
#include "foundation/lines/pipe_mesh_generator.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/lines/detail/ring_places.hpp"
#include "foundation/lines/pipe_input.hpp"
#include "foundation/lines/pipe_mesh_generator_flat.hpp"
#include "platform/math/mathf.hpp"

namespace Nuvak::LineRenderer3D {
namespace {

constexpr float Pi = 3.1415927f;

// Quads between consecutive rings (bases o and o + v) for `pairs` ring pairs from ring `first`.
std::int32_t* WriteRingStrip(std::int32_t* out, std::int32_t v, std::int32_t first, std::int32_t pairs) {
  for (std::int32_t i = first; i < first + pairs; ++i) {
    const std::int32_t o = v * i;
    for (std::int32_t j = 0; j < v; ++j) {
      // The last vertex joins back to the first. With v = 10, ring 1 and j = 9, the two triangles
      // are 19, 10, 29 and 10, 20, 29.
      const std::int32_t jn = (j + 1) % v;
      out[0] = o + j;
      out[1] = o + jn;
      out[2] = o + v + j;
      out[3] = o + jn;
      out[4] = o + v + jn;
      out[5] = o + v + j;
      out += 6;
    }
  }
  // The position after the last index, so that cap triangles can be appended directly.
  return out;
}

// Appends 48v indices: for each cap, one band joining it to the body and three bands between its
// four rings. The literal 4 and 3 here, like the 10 and 54 in PrepareBuffers, depend on nEndLoops
// being 4 and must change with it. With v = 10 and two body rings, the start cap begins at vertex
// 20 and the end cap at 60.
std::int32_t* WriteRoundedCapTriangles(std::int32_t* out, std::int32_t v, std::int32_t bodyRings) {
  const std::int32_t NL = v * bodyRings;
  const std::int32_t E = NL + 4 * v;
  // Joins body ring 0 to the widest ring of the start cap.
  for (std::int32_t j = 0; j < v; ++j) {
    const std::int32_t jn = (j + 1) % v;
    *out++ = j, *out++ = NL + j, *out++ = jn;
    *out++ = jn, *out++ = NL + j, *out++ = NL + jn;
  }
  // The start cap's rings run backwards along the path, so its quads wind the other way.
  for (std::int32_t k = 0; k < 3; ++k) {
    const std::int32_t A = NL + v * k;
    for (std::int32_t j = 0; j < v; ++j) {
      const std::int32_t jn = (j + 1) % v;
      *out++ = A + j, *out++ = A + v + j, *out++ = A + jn;
      *out++ = A + jn, *out++ = A + v + j, *out++ = A + v + jn;
    }
  }
  // NL - v is the base of the last body ring, joined here to the widest ring of the end cap.
  for (std::int32_t j = 0; j < v; ++j) {
    const std::int32_t jn = (j + 1) % v;
    *out++ = NL - v + j, *out++ = NL - v + jn, *out++ = E + j;
    *out++ = NL - v + jn, *out++ = E + jn, *out++ = E + j;
  }
  // These rings continue in path direction, so they wind like the body. No closing fan is needed,
  // as the last ring has shrunk to a point.
  for (std::int32_t k = 0; k < 3; ++k) {
    const std::int32_t A = E + v * k;
    for (std::int32_t j = 0; j < v; ++j) {
      const std::int32_t jn = (j + 1) % v;
      *out++ = A + j, *out++ = A + jn, *out++ = A + v + j;
      *out++ = A + jn, *out++ = A + v + jn, *out++ = A + v + j;
    }
  }
  return out;
}

}  // namespace

float PipeMeshGenerator::SmoothStop2(float normalizedTime) {
  const float u = 1.0f - normalizedTime;
  return 1.0f - u * u * u;
}

bool PipeMeshGenerator::PrepareBuffers(const PathData& pathData, MeshData& meshData,
                                       const PipeMeshSettings& settings, bool roundedEnds) {
  if (!CheckPipeInput("PipeMeshGenerator", pathData, settings)) return false;
  const auto n = static_cast<std::int32_t>(pathData.positions.size());
  const std::int32_t v = settings.vertexPerLoop;
  // Rings at inner points; the path's two ends add 2 more. Four points with nCornerLoops 1 and v =
  // 10 give a = 2, so rounded ends need 120 vertices and 660 indices, flat ends 62 and 240.
  const std::int32_t a = settings.nCornerLoops * (n - 2);
  const auto vertexCount = static_cast<std::size_t>(roundedEnds ? v * (a + 10) : v * (a + 2) + 2 * v + 2);
  const auto indexCount = static_cast<std::size_t>(roundedEnds ? (6 * a + 54) * v : 6 * v * (a + 2));
  // The direction table is tested as well because it belongs to this generator while the buffers
  // belong to the caller: buffers of the right size may arrive before the table was built for this
  // v.
  if (meshData.vertices.size() == vertexCount && meshData.triangles.size() == indexCount &&
      meshData.normals.size() == vertexCount && meshData.uvs.size() == vertexCount &&
      directionLookUp.size() == static_cast<std::size_t>(v))
    return true;
  meshData.vertices = std::vector<plat::Vector3>(vertexCount);
  meshData.normals = std::vector<plat::Vector3>(vertexCount);
  meshData.uvs = std::vector<plat::Vector2>(vertexCount);
  meshData.triangles = std::vector<std::int32_t>(indexCount);
  directionLookUp = std::vector<DirectionInfo>(static_cast<std::size_t>(v));
  for (std::int32_t j = 0; j < v; ++j) {
    // t reaches both 0 and 1, so the first and last vertices of a ring share a position but get u
    // = 1 and u = 0, which lets a texture wrap without a smeared last face. Ten vertices therefore
    // make nine visible sides, 40 degrees apart. The divisor is at least 1 because CheckPipeInput
    // requires v of 2 or more.
    const float t = static_cast<float>(j) / static_cast<float>(v - 1);
    directionLookUp[static_cast<std::size_t>(j)] = {{std::cos(2.0f * Pi * t), std::sin(2.0f * Pi * t), 0.0f},
                                                    t};
  }
  return true;
}

void PipeMeshGenerator::AddRing(MeshData& meshData, plat::Vector3 position, plat::Quaternion rotation,
                                float length, const PipeMeshSettings& settings) {
  // The frame's axes once per ring turn every direction (no rotation per vertex).
  const plat::Vector3 right = rotation * plat::Vector3::right();
  const plat::Vector3 up = rotation * plat::Vector3::up();
  const float v = WrapV(length * settings.lengthToUV);
  const auto base = static_cast<std::size_t>(vertexCounter_);
  for (std::size_t j = 0; j < directionLookUp.size(); ++j) {
    const DirectionInfo& info = directionLookUp[j];
    // Directions have no z part, so two axes are enough, and the result is already of unit length.
    const plat::Vector3 normal = right * info.dir.x + up * info.dir.y;
    meshData.vertices[base + j] = position + normal * settings.radius;
    meshData.normals[base + j] = normal;
    meshData.uvs[base + j] = plat::Vector2(1.0f - info.t, v);
  }
  vertexCounter_ += settings.vertexPerLoop;
}

void PipeMeshGenerator::AddBodyRings(const PathData& pathData, MeshData& meshData,
                                     const PipeMeshSettings& settings, float startLength) {
  // Restarting at 0 lets the generator be reused; after the last ring the counter stands at v
  // times the number of body rings, where the caps begin.
  vertexCounter_ = 0;
  detail::ForEachRingPlace(pathData, settings, startLength,
                           [&](plat::Vector3 position, plat::Quaternion rotation, float length, bool) {
                             AddRing(meshData, position, rotation, length, settings);
                           });
}

void PipeMeshGenerator::AddRoundedCaps(const PathData& pathData, MeshData& meshData,
                                       const PipeMeshSettings& settings) {
  const float r = settings.radius;
  const std::int32_t v = settings.vertexPerLoop;
  const plat::Vector3 start = pathData.positions.front();
  const plat::Vector3 end = pathData.positions.back();
  const plat::Vector3 startAxis = pathData.forwards.front();
  const plat::Vector3 endAxis = pathData.forwards.back();
  const plat::Quaternion startRotation = pathData.loopRotations.front();
  const plat::Quaternion endRotation = pathData.loopRotations.back();
  // Valid only straight after AddBodyRings, which leaves the counter on the first cap vertex.
  const auto startCap = static_cast<std::size_t>(vertexCounter_);
  const auto endCap = startCap + static_cast<std::size_t>(nEndLoops * v);
  for (std::int32_t i = 0; i < nEndLoops; ++i) {
    // Distance of the ring from the path's end along the axis, easing towards the tip. For r = 1
    // the rings lie at about 0.578, 0.875, 0.984 and 1, with ring radii m of about 0.816, 0.484,
    // 0.176 and 0.
    const float l = SmoothStop2(static_cast<float>(i + 1) / static_cast<float>(nEndLoops)) * r;
    // r^2 - l^2 can round below zero on the tip ring.
    const float m = std::sqrt(std::max(r * r - l * l, 0.0f));
    // Angle of the ring above the cap's base, 0 at the body and a quarter turn at the tip; a zero
    // radius would divide by zero.
    const float angle = r > 0.0f ? std::asin(plat::Mathf::clamp(l / r, -1.0f, 1.0f)) : 0.0f;
    // V follows the arc length from the start tip: 0 at the tip, growing to r * Pi / 2 where the
    // body begins.
    const float startV = settings.lengthToUV * (r * Pi / 2.0f - r * angle);
    // Continues from the body's final length, adding the arc already climbed on the end cap.
    const float endV = settings.lengthToUV * (r * angle + r * Pi / 2.0f + pathData.totalLength);
    for (std::int32_t j = 0; j < v; ++j) {
      const DirectionInfo& info = directionLookUp[static_cast<std::size_t>(j)];
      const auto s = startCap + static_cast<std::size_t>(i * v + j);
      meshData.vertices[s] = start - startAxis * l + startRotation * info.dir * m;
      // Measured from the path's end point, the centre of the half sphere, so shading is round
      // over the cap.
      meshData.normals[s] = (meshData.vertices[s] - start).normalized();
      meshData.uvs[s] = plat::Vector2(1.0f - info.t, startV);
      const auto e = endCap + static_cast<std::size_t>(i * v + j);
      meshData.vertices[e] = end + endAxis * l + endRotation * info.dir * m;
      meshData.normals[e] = (meshData.vertices[e] - end).normalized();
      meshData.uvs[e] = plat::Vector2(1.0f - info.t, endV);
    }
  }
}

void PipeMeshGenerator::CreateMeshSmoothEnded(const PathData& pathData, MeshData& meshData,
                                              const PipeMeshSettings& settings) {
  if (!PrepareBuffers(pathData, meshData, settings, true)) return;
  const std::int32_t v = settings.vertexPerLoop;
  const std::int32_t bodyRings =
      settings.nCornerLoops * (static_cast<std::int32_t>(pathData.positions.size()) - 2) + 2;
  std::int32_t* out = WriteRingStrip(meshData.triangles.data(), v, 0, bodyRings - 1);
  WriteRoundedCapTriangles(out, v, bodyRings);
  // Body lengths start after the start cap's quarter circle, about 1.571 for radius 1, so V
  // matches what AddRoundedCaps computes from the tip.
  AddBodyRings(pathData, meshData, settings, settings.radius * Pi / 2.0f);
  AddRoundedCaps(pathData, meshData, settings);
}

void PipeMeshGenerator::CreatePipeFlatEnded(const PathData& pathData, MeshData& meshData,
                                            const PipeMeshSettings& settings) {
  if (!PrepareBuffers(pathData, meshData, settings, false)) return;
  const std::int32_t v = settings.vertexPerLoop;
  const std::int32_t bodyRings =
      settings.nCornerLoops * (static_cast<std::int32_t>(pathData.positions.size()) - 2) + 2;
  WriteRingStrip(meshData.triangles.data(), v, 0, bodyRings - 1);
  // First vertex after the body; first - v below is the base of the last body ring, and 6 * v *
  // (bodyRings - 1) is the number of body indices already written.
  const std::int32_t first = v * bodyRings;
  PipeMeshGeneratorFlat::AddFlatEndCapTriangles(meshData, v, first, 6 * v * (bodyRings - 1));
  // No rounded cap precedes the body, so its length starts at 0.
  AddBodyRings(pathData, meshData, settings, 0.0f);
  PipeMeshGeneratorFlat::AddFlatEndCap(pathData, meshData, settings, directionLookUp, first, first - v);
}

}  // namespace Nuvak::LineRenderer3D
