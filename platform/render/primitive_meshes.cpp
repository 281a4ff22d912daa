/*
 * Generates the built-in shapes as meshes. Each shape function feeds vertices and faces to a
 * Builder, which settles the winding from the vertex normals and then fills a Mesh. Sphere,
 * capsule and the cylinder's side come from a profile swept around the y axis; the others are laid
 * out from flat faces. create makes a new mesh on each call, while shared keeps one per shape and
 * hands the same object to every caller.
 */
#include "platform/render/primitive_meshes.hpp"

#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "platform/math/mathf.hpp"

namespace plat {

namespace {

// Gives 24 quads around but 25 vertices per row, since the seam is stored twice.
constexpr int kSegments = 24;  // around the y axis
// Keep this even: a hemisphere takes half of it as its number of steps.
constexpr int kRings = 16;     // pole to pole on a sphere

// Collects vertices and triangles for one mesh. Normals must be right when a vertex is added,
// because addTriangle derives the winding from them.
class Builder {
 public:
  // Returns the new vertex's index, for use in addTriangle and addQuad.
  int addVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    vertices_.push_back(position);
    normals_.push_back(normal);
    uv_.push_back(uv);
    return static_cast<int>(vertices_.size()) - 1;
  }

  // Winds the triangle so that its front (clockwise side) faces the way its vertex
  // normals point; degenerate triangles (at the poles) are dropped.
  void addTriangle(int a, int b, int c) {
    const Vector3 face = Vector3::cross(at(b) - at(a), at(c) - at(a));
    // Without an area there is no face direction to compare with the normals.
    if (face.sqrMagnitude() == 0.0f) return;
    // For the first triangle of quad(), the cross product is (0, 0, 1) and the normals sum to (0,
    // 0, -3); the dot product is -3, so b and c are swapped and the front faces -z.
    if (Vector3::dot(face, normal(a) + normal(b) + normal(c)) < 0.0f) std::swap(b, c);
    triangles_.insert(triangles_.end(), {a, b, c});
  }

  // The corners must follow the outline in either direction, because the quad is split along the
  // diagonal from a to c.
  void addQuad(int a, int b, int c, int d) {
    addTriangle(a, b, c);
    addTriangle(a, c, d);
  }

  std::shared_ptr<Mesh> build(const char* name) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->setName(name);
    // Vertices must be set first: the normals and UVs have to match their count, and the indices
    // are checked against it. setTriangles then computes the bounds.
    mesh->setVertices(vertices_);
    mesh->setNormals(normals_);
    mesh->setUv(uv_);
    mesh->setTriangles(triangles_);
    return mesh;
  }

 private:
  Vector3 at(int i) const { return vertices_[static_cast<std::size_t>(i)]; }
  Vector3 normal(int i) const { return normals_[static_cast<std::size_t>(i)]; }

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
};

// A point of a profile swept around the y axis.
struct ProfilePoint {
  float radius;
  float y;
  // The normal's part pointing away from the axis; together with normalY it gives the slope of the
  // surface at this point.
  float normalRadial;
  float normalY;
  float v;
};

// Unit direction in the x-z plane for a fraction of a full turn: 0 gives +z and 0.25 gives +x.
Vector3 around(float turn) {
  const float angle = turn * 2.0f * Mathf::PI;
  return {std::sin(angle), 0.0f, std::cos(angle)};
}

// Adds one row of vertices per profile point and joins it to the row before. Neighbouring points
// share their row, so shading is smooth along the profile.
void addRevolution(Builder& builder, std::span<const ProfilePoint> profile) {
  std::vector<int> previous;
  for (const ProfilePoint& p : profile) {
    std::vector<int> row;
    // Runs one past the last segment: the final vertex lies back at the start but has u = 1, so
    // the last quad's texture does not run backwards from 23/24 to 0.
    for (int j = 0; j <= kSegments; ++j) {
      const float u = static_cast<float>(j) / kSegments;
      const Vector3 d = around(u);
      row.push_back(builder.addVertex(
          {d.x * p.radius, p.y, d.z * p.radius},
          Vector3{d.x * p.normalRadial, p.normalY, d.z * p.normalRadial}.normalized(), {u, p.v}));
    }
    if (!previous.empty()) {
      for (std::size_t j = 0; j < static_cast<std::size_t>(kSegments); ++j)
        builder.addQuad(previous[j], previous[j + 1], row[j + 1], row[j]);
    }
    previous = std::move(row);
  }
}

// The cap has its own rim vertices instead of reusing the side's, because their normals point
// along y; this keeps the edge sharp.
void addCap(Builder& builder, float y, float radius, float facing) {
  const Vector3 normal{0.0f, facing, 0.0f};
  const int center = builder.addVertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
  std::vector<int> rim;
  for (int j = 0; j <= kSegments; ++j) {
    const Vector3 d = around(static_cast<float>(j) / kSegments);
    // Maps the disc onto a circle in the texture: the rim point at +x gets UV (1, 0.5).
    rim.push_back(builder.addVertex(d * radius + Vector3{0.0f, y, 0.0f}, normal,
                                    {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f}));
  }
  // The same loop serves top and bottom, since addTriangle turns each triangle towards `facing`.
  for (std::size_t j = 0; j < static_cast<std::size_t>(kSegments); ++j)
    builder.addTriangle(center, rim[j], rim[j + 1]);
}

// A half sphere of radius r centred at (0, centerY, 0), from its equator to the pole
// at facing (+1 top, -1 bottom); v runs from v0 at the equator to v1 at the pole.
std::vector<ProfilePoint> hemisphere(float r, float centerY, float facing, float v0, float v1) {
  std::vector<ProfilePoint> points;
  const int steps = kRings / 2;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float angle = t * Mathf::PI * 0.5f;
    const float c = std::cos(angle), s = std::sin(angle);
    // For the capsule's top at i = 4 of 8, the angle is 45 degrees: radius 0.354, y = 0.5 + 0.354
    // = 0.854 and v = 0.75 + 0.25 * 0.5 = 0.875.
    points.push_back({r * c, centerY + facing * r * s, c, facing * s, v0 + (v1 - v0) * t});
  }
  return points;
}

std::shared_ptr<Mesh> sphere() {
  Builder builder;
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= kRings; ++i) {
    const float t = static_cast<float>(i) / kRings;
    const float angle = (t - 0.5f) * Mathf::PI;  // -90 to 90 degrees of latitude
    const float c = std::cos(angle), s = std::sin(angle);
    // On a sphere around the origin the normal is the direction of the point itself, so c and s
    // serve for both.
    profile.push_back({0.5f * c, 0.5f * s, c, s, t});
  }
  addRevolution(builder, profile);
  return builder.build("Sphere");
}

std::shared_ptr<Mesh> capsule() {
  Builder builder;
  std::vector<ProfilePoint> profile = hemisphere(0.5f, -0.5f, -1.0f, 0.25f, 0.0f);
  // hemisphere runs from equator to pole, so the bottom half is reversed to make the whole profile
  // climb from v = 0 to v = 1.
  std::vector<ProfilePoint> bottomUp(profile.rbegin(), profile.rend());
  const std::vector<ProfilePoint> top = hemisphere(0.5f, 0.5f, 1.0f, 0.75f, 1.0f);
  // No extra points are needed for the straight side: the two equator rows, at y = -0.5 and y =
  // 0.5, are joined like other neighbours and cover v from 0.25 to 0.75.
  bottomUp.insert(bottomUp.end(), top.begin(), top.end());
  addRevolution(builder, bottomUp);
  return builder.build("Capsule");
}

std::shared_ptr<Mesh> cylinder() {
  Builder builder;
  const std::array<ProfilePoint, 2> side = {
      {{0.5f, -1.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f, 1.0f}}};
  addRevolution(builder, side);
  addCap(builder, 1.0f, 0.5f, 1.0f);
  addCap(builder, -1.0f, 0.5f, -1.0f);
  return builder.build("Cylinder");
}

std::shared_ptr<Mesh> cube() {
  Builder builder;
  struct Face {
    // u and v are the directions in which the face's texture coordinates grow.
    Vector3 normal, u, v;
  };
  const Face faces[] = {
      {Vector3::forward(), Vector3::left(), Vector3::up()},
      {Vector3::back(), Vector3::right(), Vector3::up()},
      {Vector3::up(), Vector3::right(), Vector3::forward()},
      {Vector3::down(), Vector3::right(), Vector3::back()},
      {Vector3::left(), Vector3::back(), Vector3::up()},
      {Vector3::right(), Vector3::forward(), Vector3::up()},
  };
  for (const Face& f : faces) {
    const Vector3 center = f.normal * 0.5f;
    // Each face gets four vertices of its own, 24 in all, because a shared corner could hold only
    // one normal.
    const int a = builder.addVertex(center - f.u * 0.5f - f.v * 0.5f, f.normal, {0, 0});
    const int b = builder.addVertex(center + f.u * 0.5f - f.v * 0.5f, f.normal, {1, 0});
    const int c = builder.addVertex(center + f.u * 0.5f + f.v * 0.5f, f.normal, {1, 1});
    const int d = builder.addVertex(center - f.u * 0.5f + f.v * 0.5f, f.normal, {0, 1});
    builder.addQuad(a, b, c, d);
  }
  return builder.build("Cube");
}

std::shared_ptr<Mesh> plane() {
  Builder builder;
  constexpr int cells = 10;
  for (int i = 0; i <= cells; ++i) {
    for (int j = 0; j <= cells; ++j) {
      const float u = static_cast<float>(j) / cells, v = static_cast<float>(i) / cells;
      // UV (0, 0) lies at x = 5, z = 5 and UV (1, 1) at x = -5, z = -5.
      builder.addVertex({5.0f - 10.0f * u, 0.0f, 5.0f - 10.0f * v}, Vector3::up(), {u, v});
    }
  }
  for (int i = 0; i < cells; ++i) {
    for (int j = 0; j < cells; ++j) {
      // A row has 11 vertices, so i = 2, j = 3 gives a = 25 and the quad 25, 26, 37, 36.
      const int a = i * (cells + 1) + j;
      builder.addQuad(a, a + 1, a + cells + 2, a + cells + 1);
    }
  }
  return builder.build("Plane");
}

std::shared_ptr<Mesh> quad() {
  Builder builder;
  const int a = builder.addVertex({-0.5f, -0.5f, 0.0f}, Vector3::back(), {0, 0});
  const int b = builder.addVertex({0.5f, -0.5f, 0.0f}, Vector3::back(), {1, 0});
  const int c = builder.addVertex({0.5f, 0.5f, 0.0f}, Vector3::back(), {1, 1});
  const int d = builder.addVertex({-0.5f, 0.5f, 0.0f}, Vector3::back(), {0, 1});
  builder.addQuad(a, b, c, d);
  return builder.build("Quad");
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::create(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere:
      return sphere();
    case PrimitiveType::Capsule:
      return capsule();
    case PrimitiveType::Cylinder:
      return cylinder();
    case PrimitiveType::Cube:
      return cube();
    case PrimitiveType::Plane:
      return plane();
    case PrimitiveType::Quad:
      return quad();
  }
  // Reached only by a value outside the enumeration.
  return cube();
}

std::shared_ptr<Mesh> PrimitiveMeshes::shared(PrimitiveType type) {
  // Indexed by the enumerator's value, so a new shape needs a larger array; at() throws for a
  // value beyond it.
  static std::array<std::shared_ptr<Mesh>, 6> meshes;
  std::shared_ptr<Mesh>& mesh = meshes.at(static_cast<std::size_t>(type));
  if (!mesh) mesh = create(type);
  // Changes to this mesh show up for everyone who holds it; use create for one that will be
  // edited.
  return mesh;
}

std::shared_ptr<Mesh> PrimitiveMeshes::shared(std::string_view name) {
  constexpr std::array<std::pair<std::string_view, PrimitiveType>, 6> kNames{
      {{"sphere", PrimitiveType::Sphere},
       {"capsule", PrimitiveType::Capsule},
       {"cylinder", PrimitiveType::Cylinder},
       {"cube", PrimitiveType::Cube},
       {"plane", PrimitiveType::Plane},
       {"quad", PrimitiveType::Quad}}};
  // The match is exact and case-sensitive: "cube" is found, "Cube" gives null.
  for (const auto& [shape, type] : kNames)
    if (shape == name) return shared(type);
  return nullptr;
}

}  // namespace plat
