/*
 * Builds the vertex and index buffers of a faceted tube with a flat disc at each end.
 * CreatePipeFlatEnded sizes the buffers from closed formulas, refreshes the cached direction table
 * and writes the indices, which depend on counts alone. It then walks the ring places, where
 * AddRings appends vertices at a running counter. The caps come last because they copy positions
 * from the finished body rings. Table, counter and normal toggle are members, so one generator
 * must not build two meshes at once.
 */
#include "foundation/lines/pipe_mesh_generator_flat.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/lines/detail/ring_places.hpp"
#include "foundation/lines/pipe_input.hpp"

namespace Nuvak::LineRenderer3D {
namespace {

constexpr float Pi = 3.1415927f;

plat::Vector3 Direction(float theta) { return {std::cos(theta), std::sin(theta), 0.0f}; }

// Joins each piece's start rings to the rings two further on, 6v indices per piece. The last facet
// wraps to vertex 0, which coincides with vertex v - 1, so it has no area but keeps the count
// uniform. With v = 10, facet 3 of piece 1 has o = 40, a = 50 and b = 70, and its first triangle
// is 53, 54, 73.
void WriteBodyTriangles(std::int32_t* out, std::int32_t v, std::int32_t pieces) {
  for (std::int32_t g = 0; g < pieces; ++g) {
    const std::int32_t o = 4 * v * g;
    for (std::int32_t j = 0; j < v; ++j) {
      const std::int32_t jn = (j + 1) % v;
      // Facet j uses the ring pair whose vertices j and j + 1 carry its normal.
      const std::int32_t a = (j % 2 == 0) ? o : o + v;
      const std::int32_t b = a + 2 * v;
      out[0] = a + j;
      out[1] = a + jn;
      out[2] = b + j;
      out[3] = a + jn;
      out[4] = b + jn;
      out[5] = b + j;
      out += 6;
    }
  }
}

}  // namespace

plat::Vector3 CapDirection(plat::Vector3 from, plat::Vector3 to, plat::Vector3 fallback) {
  const plat::Vector3 d = (from - to).normalized();
  // A NaN length fails this comparison too, so the fallback replaces it as well as a zero vector.
  return d.sqrMagnitude() > 0.0f ? d : fallback;
}

// Fills 6v indices, 3v per fan. With v = 10 and first = 80, the end ring is 80 to 89 with centre
// 90, and the start ring is 91 to 100 with centre 101.
void PipeMeshGeneratorFlat::AddFlatEndCapTriangles(MeshData& meshData, std::int32_t vertexPerLoop,
                                                   std::int32_t first, std::int32_t index) {
  const std::int32_t v = vertexPerLoop;
  const std::int32_t endCentre = first + v;
  const std::int32_t start = first + v + 1;
  const std::int32_t startCentre = first + 2 * v + 1;
  std::int32_t* out = meshData.triangles.data() + index;
  for (std::int32_t i = 1; i <= v; ++i) {
    out[0] = endCentre;
    out[1] = first + i - 1;
    out[2] = first + (i % v);
    out += 3;
  }
  // The rim indices are swapped compared with the first fan, because this disc faces the opposite
  // way along the path.
  for (std::int32_t i = 1; i <= v; ++i) {
    out[0] = startCentre;
    out[1] = start + (i % v);
    out[2] = start + i - 1;
    out += 3;
  }
}

void PipeMeshGeneratorFlat::UpdateDirections(const PipeMeshSettings& settings) {
  const std::int32_t v = settings.vertexPerLoop;
  // The table is reused while both settings match exactly; the size test also catches a public
  // table that was resized from outside.
  if (tableVertexPerLoop_ == v && tableAngleOffset_ == settings.angleOffset &&
      directionLookUp.size() == static_cast<std::size_t>(v))
    return;
  directionLookUp.resize(static_cast<std::size_t>(v));
  // Dividing by v - 1 makes the last direction coincide with the first, and needs v to be at least
  // 2. With v = 5 and no offset the step is 90 degrees: normal2 of direction 0 and normal1 of
  // direction 1 both point at 45, the middle of their facet.
  const float step = 2.0f * Pi / static_cast<float>(v - 1);
  const float halfStep = Pi / static_cast<float>(v - 1);
  const float offset = settings.angleOffset * Pi / 180.0f;
  for (std::int32_t j = 0; j < v; ++j) {
    const float theta = offset + step * static_cast<float>(j);
    DirectionInfo& info = directionLookUp[static_cast<std::size_t>(j)];
    info.dir = Direction(theta);
    info.normal1 = Direction(theta - halfStep);
    info.normal2 = Direction(theta + halfStep);
    info.t = static_cast<float>(j) / static_cast<float>(v - 1);
  }
  tableVertexPerLoop_ = v;
  tableAngleOffset_ = settings.angleOffset;
}

// The rings of one place share positions and UVs and differ in their normals, so the
// frame's axes are taken once and every ring direction is turned with them.
void PipeMeshGeneratorFlat::AddRings(MeshData& meshData, plat::Vector3 position, plat::Quaternion rotation,
                                     float length, const PipeMeshSettings& settings, int count) {
  const plat::Vector3 right = rotation * plat::Vector3::right();
  const plat::Vector3 up = rotation * plat::Vector3::up();
  const float v = WrapV(length * settings.lengthToUV);
  const float radius = settings.radius;
  const std::size_t stride = directionLookUp.size();
  // The buffers must already be sized, since the rings are written through raw pointers from here
  // on.
  const auto base = static_cast<std::size_t>(vertexCounter_);
  plat::Vector3* vertices = meshData.vertices.data() + base;
  plat::Vector3* normals = meshData.normals.data() + base;
  plat::Vector2* uvs = meshData.uvs.data() + base;
  for (std::size_t j = 0; j < stride; ++j) {
    const DirectionInfo& info = directionLookUp[j];
    const plat::Vector3 dir = right * info.dir.x + up * info.dir.y;
    const plat::Vector3 normal1 = right * info.normal1.x + up * info.normal1.y;
    const plat::Vector3 normal2 = right * info.normal2.x + up * info.normal2.y;
    const plat::Vector3 vertex = position + dir * radius;
    const plat::Vector2 uv(1.0f - info.t, v);
    // Ring k starts with normal2 when the toggle was set for it, and each vertex flips it.
    bool useNormal2 = normalToggle_ != (j % 2 == 1);
    for (int k = 0; k < std::min(count, 2); ++k) {
      const std::size_t at = static_cast<std::size_t>(k) * stride + j;
      vertices[at] = vertex;
      normals[at] = useNormal2 ? normal2 : normal1;
      uvs[at] = uv;
      useNormal2 = !useNormal2;
    }
  }
  // Rings two apart start with the same normal: further rings copy the first pair.
  for (int k = 2; k < count; ++k) {
    const std::size_t from = static_cast<std::size_t>(k - 2) * stride;
    const std::size_t to = static_cast<std::size_t>(k) * stride;
    std::copy_n(vertices + from, stride, vertices + to);
    std::copy_n(normals + from, stride, normals + to);
    std::copy_n(uvs + from, stride, uvs + to);
  }
  // An odd count breaks the pairing, so the toggle carries the parity over to the next call's
  // first ring.
  if (count % 2 == 1) normalToggle_ = !normalToggle_;
  vertexCounter_ += count * settings.vertexPerLoop;
}

void PipeMeshGeneratorFlat::CreatePipeFlatEnded(const PathData& pathData, MeshData& meshData,
                                                const PipeMeshSettings& settings) {
  if (!CheckPipeInput("PipeMeshGeneratorFlat", pathData, settings)) return;
  const auto& p = pathData.positions;
  const auto n = static_cast<std::int32_t>(p.size());
  const std::int32_t v = settings.vertexPerLoop;
  const std::int32_t N = settings.nCornerLoops;
  const std::int32_t a = N * (n - 2);
  const std::int32_t B = v * (a + 1);
  // For 3 points, N = 1 and v = 10: a = 1, B = 20, giving 80 body and 22 cap vertices, and 120
  // body and 60 cap indices.
  const auto vertexCount = static_cast<std::size_t>(4 * B + 2 * v + 2);
  meshData.vertices.resize(vertexCount);
  meshData.normals.resize(vertexCount);
  meshData.uvs.resize(vertexCount);
  meshData.triangles.resize(static_cast<std::size_t>(6 * (v + B)));
  // Must precede the rings and the caps, which both read the table.
  UpdateDirections(settings);

  WriteBodyTriangles(meshData.triangles.data(), v, a + 1);
  AddFlatEndCapTriangles(meshData, v, 4 * B, 6 * B);

  // Both members keep their values from the previous mesh. The toggle has to start true so that
  // ring 0 gives vertices 0 and 1 the normal of facet 0, which WriteBodyTriangles draws from that
  // ring.
  vertexCounter_ = 0;
  normalToggle_ = true;
  // Two rings at each end, four at every inner place (the end pair of one piece and
  // the start pair of the next).
  detail::ForEachRingPlace(pathData, settings, 0.0f,
                           [&](plat::Vector3 position, plat::Quaternion rotation, float length, bool inner) {
                             AddRings(meshData, position, rotation, length, settings, inner ? 4 : 2);
                           });

  AddFlatEndCap(pathData, meshData, settings, directionLookUp, 4 * B, 4 * B - v);
}

}  // namespace Nuvak::LineRenderer3D
