/*
 * Draws a snapshot once per camera in a fixed order: opaque meshes, see-through meshes from far to
 * near, line ribbons with particles, and last the debug lines. Meshes use the surface program with
 * buffers and textures from the two caches; the rest is built on the CPU as coloured vertices and
 * streamed. View holds what these steps need to know of a camera. GUI drawing shares the context,
 * so draw() sets the state it relies on.
 */
#include "platform/gl/gl_scene_renderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/gl/detail/gl_program.hpp"
#include "platform/gl/detail/mesh_buffers.hpp"
#include "platform/gl/detail/shader_sources.hpp"
#include "platform/gl/detail/texture_cache.hpp"
#include "platform/render/geometry_utility.hpp"

namespace plat {

namespace {

struct ColourVertex {
  float x, y, z;
  float r, g, b, a;
};

// OpenGL takes matrices column by column, so the translation lands in elements 12 to 14. The
// uploads pass GL_FALSE for transposing and depend on this order.
std::array<float, 16> toGl(const Matrix4x4& m) {
  return {m.m00, m.m10, m.m20, m.m30, m.m01, m.m11, m.m21, m.m31,
          m.m02, m.m12, m.m22, m.m32, m.m03, m.m13, m.m23, m.m33};
}

// The axis-aligned box around the transformed box: absolute matrix entries add up the furthest
// reach on each axis. A quarter turn about z makes extents (2, 1, 0) into (1, 2, 0). Bounds takes
// the full size, hence the doubling.
Bounds worldBounds(const Bounds& local, const Matrix4x4& m) {
  const Vector3 e = local.extents;
  const Vector3 extents{std::abs(m.m00) * e.x + std::abs(m.m01) * e.y + std::abs(m.m02) * e.z,
                        std::abs(m.m10) * e.x + std::abs(m.m11) * e.y + std::abs(m.m12) * e.z,
                        std::abs(m.m20) * e.x + std::abs(m.m21) * e.y + std::abs(m.m22) * e.z};
  return Bounds(m.multiplyPoint3x4(local.center), extents * 2.0f);
}

// The view of one camera over the target.
struct View {
  Matrix4x4 viewProjection;
  std::array<Plane, 6> planes;
  bool orthographic;
  Vector3 eye;
  Vector3 forward;
  Vector3 right;
  Vector3 up;

  // The projection is a copy, so the target's size can be put in without changing the snapshot.
  // That has to happen before the matrix is computed, and the planes are derived from that matrix.
  View(CameraProjection p, int width, int height) {
    p.pixelWidth = width;
    p.pixelHeight = height;
    viewProjection = p.worldToProjectionMatrix();
    planes = GeometryUtility::calculateFrustumPlanes(viewProjection);
    orthographic = p.orthographic;
    eye = p.position;
    forward = p.rotation * Vector3::forward();
    right = p.rotation * Vector3::right();
    up = p.rotation * Vector3::up();
  }

  // Not normalised. An orthographic view has one direction for every point, a perspective one does
  // not.
  Vector3 toEye(Vector3 point) const { return orthographic ? -forward : eye - point; }
  // Good only for ordering points within one view: distance along the view direction, or squared
  // distance from the eye. Squaring keeps the order, as distances 2 and 3 give 4 and 9.
  float depth(Vector3 point) const {
    return orthographic ? Vector3::dot(point - eye, forward) : (point - eye).sqrMagnitude();
  }
};

void push(std::vector<ColourVertex>& out, Vector3 p, Color c) {
  out.push_back({p.x, p.y, p.z, c.r, c.g, c.b, c.a});
}

void quad(std::vector<ColourVertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color ca, Color cb) {
  // a-b on one end (colour ca), d-c on the other (colour cb).
  push(out, a, ca);
  // Two triangles, a-b-c and a-c-d, written out as six vertices because the stream is drawn
  // without indices.
  push(out, b, ca);
  push(out, c, cb);
  push(out, a, ca);
  push(out, c, cb);
  push(out, d, cb);
}

// Makes a flat strip that turns its face to the viewer, with width and colour blended by distance
// along the line and not by point number. The line needs at least one point; a single one yields
// no quads.
void appendRibbon(std::vector<ColourVertex>& out, const SnapshotLine& line, const View& view) {
  std::vector<Vector3> points = line.points;
  if (line.loop) points.push_back(points.front());
  const std::size_t n = points.size();
  std::vector<float> along(n, 0.0f);
  for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector3::distance(points[i - 1], points[i]);
  const float total = along.back();

  std::vector<Vector3> left(n), right(n);
  std::vector<Color> colours(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Points at 0, 1 and 3 along the line give t = 0, 1/3 and 1; a width going from 1 to 0.4 is
    // then 0.8 at the middle one. A line of zero length keeps its start values.
    const float t = total > 0.0f ? along[i] / total : 0.0f;
    const float width = line.startWidth + (line.endWidth - line.startWidth) * t;
    colours[i] = Color::lerpUnclamped(line.startColor, line.endColor, t);
    // A loop's last point repeats its first, so the neighbour before the start is n - 2. For A, B,
    // C, A both ends see C before and B after, and get the same sideways direction.
    Vector3 before = i > 0 ? points[i - 1] : (line.loop ? points[n - 2] : points[i]);
    Vector3 after = i + 1 < n ? points[i + 1] : (line.loop ? points[1] : points[i]);
    // At right angles to both the line's local direction and the view, and half the width long, as
    // it is applied to both sides.
    const Vector3 side = Vector3::cross(after - before, view.toEye(points[i])).normalized() * (width * 0.5f);
    left[i] = points[i] - side;
    right[i] = points[i] + side;
  }
  for (std::size_t i = 0; i + 1 < n; ++i)
    quad(out, left[i], right[i], right[i + 1], left[i + 1], colours[i], colours[i + 1]);
}

// A square with sides of the particle's size, spanned by the camera's right and up so that it lies
// parallel to the image plane.
void appendParticle(std::vector<ColourVertex>& out, const SnapshotParticle& particle, const View& view) {
  const Vector3 r = view.right * (particle.size * 0.5f);
  const Vector3 u = view.up * (particle.size * 0.5f);
  const Vector3 p = particle.position;
  quad(out, p - r - u, p - r + u, p + r + u, p + r - u, particle.color, particle.color);
}

}  // namespace

// The GPU objects that last from frame to frame. Creating and destroying them needs the current
// context, and the texture cache is borrowed and must outlive them.
struct GlSceneRenderer::Resources {
  explicit Resources(detail::TextureCache& t) : textures(t) {
    glGenVertexArrays(1, &streamArray);
    glGenBuffers(1, &streamBuffer);
    glBindVertexArray(streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColourVertex), nullptr);
    glEnableVertexAttribArray(1);
    // The attribute remembers the buffer bound at this moment, so streamBuffer must be bound
    // above; the colour follows three floats of position.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColourVertex),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
  }
  ~Resources() {
    glDeleteVertexArrays(1, &streamArray);
    glDeleteBuffers(1, &streamBuffer);
  }

  void streamDraw(GLenum mode, const std::vector<ColourVertex>& vertices) {
    if (vertices.empty()) return;
    glBindVertexArray(streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
    // Replaces the whole store on every call, so triangles and debug lines can share one buffer
    // within a frame.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColourVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
  }

  detail::TextureCache& textures;
  detail::GlProgram surface{"surface", detail::kSurfaceVertex, detail::kSurfaceFragment};
  detail::GlProgram colour{"colour", detail::kColourVertex, detail::kColourFragment};
  detail::MeshBuffers meshes;
  unsigned streamArray = 0;
  unsigned streamBuffer = 0;
};

GlSceneRenderer::GlSceneRenderer(detail::TextureCache& textures)
    : resources_(std::make_unique<Resources>(textures)) {}

GlSceneRenderer::~GlSceneRenderer() = default;

void GlSceneRenderer::draw(const SceneSnapshot& snapshot, int width, int height) {
  Resources& r = *resources_;
  r.meshes.collect();
  r.textures.collect();
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  // glClear() obeys the scissor test and the write masks, so all of them are opened before the
  // first clear.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  if (snapshot.cameras.empty()) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }

  const SnapshotLight& light = snapshot.light;
  // Without a light the diffuse term is black and surfaces show the ambient light alone.
  const Color sun = light.present ? light.color : Color::black();
  const Vector3 sunDirection = light.direction.normalized();
  const Color ambient = settings_.ambientLight;

  for (const SnapshotCamera& camera : snapshot.cameras) {
    const View view(camera.projection, width, height);
    const auto viewProjection = toGl(view.viewProjection);
    // The passes of the camera before this one left depth writes off, and the depth clear would
    // then do nothing.
    glDepthMask(GL_TRUE);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    if (r.surface.valid()) {
      r.surface.use();
      glUniformMatrix4fv(r.surface.uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
      // The shader computes uEye.xyz - vWorld * uEye.w, so w = 0 gives a constant direction and w
      // = 1 the way from the surface to the eye.
      if (view.orthographic)
        glUniform4f(r.surface.uniform("uEye"), -view.forward.x, -view.forward.y, -view.forward.z, 0.0f);
      else
        glUniform4f(r.surface.uniform("uEye"), view.eye.x, view.eye.y, view.eye.z, 1.0f);
      glUniform3f(r.surface.uniform("uLightDirection"), sunDirection.x, sunDirection.y, sunDirection.z);
      glUniform3f(r.surface.uniform("uLightColor"), sun.r, sun.g, sun.b);
      glUniform3f(r.surface.uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
      glUniform1i(r.surface.uniform("uTexture"), 0);
      glActiveTexture(GL_TEXTURE0);
      const int modelAt = r.surface.uniform("uModel");
      const int colorAt = r.surface.uniform("uColor");

      struct Pending {
        const SnapshotMesh* mesh;
        int subMesh;
        float depth;
      };
      std::vector<Pending> seeThrough;
      auto drawSubMesh = [&](const SnapshotMesh& item, int subMesh) {
        // get() also binds the mesh's vertex array, which the draw call below reads.
        const auto& buffers = r.meshes.get(item.mesh);
        const auto& range = buffers.subMeshes[static_cast<std::size_t>(subMesh)];
        if (range.count == 0) return;
        const Surface& surface = item.surfaces[static_cast<std::size_t>(subMesh)];
        // Front faces are wound clockwise. A mirroring transform has a negative determinant and
        // reverses the winding, so the test is swapped or culling would remove the wrong side.
        glFrontFace(item.localToWorld.determinant() < 0.0f ? GL_CCW : GL_CW);
        glUniformMatrix4fv(modelAt, 1, GL_FALSE, toGl(item.localToWorld).data());
        glUniform4f(colorAt, surface.color.r, surface.color.g, surface.color.b, surface.color.a);
        glBindTexture(GL_TEXTURE_2D, r.textures.get(surface.mainTexture));
        // The offset is in bytes and indices are 4 bytes wide: a range starting at index 36 begins
        // at byte 144.
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.first) * 4u));
      };

      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
      glDisable(GL_BLEND);
      for (const SnapshotMesh& item : snapshot.meshes) {
        const Bounds bounds = worldBounds(item.mesh->bounds(), item.localToWorld);
        if (!GeometryUtility::testPlanesAabb(view.planes, bounds)) continue;
        for (int s = 0; s < static_cast<int>(item.surfaces.size()); ++s) {
          // Only the surface colour's alpha decides; the texture's alpha is not looked at.
          // Submeshes of one mesh share the depth of its bounds' centre.
          if (item.surfaces[static_cast<std::size_t>(s)].color.a < 1.0f)
            seeThrough.push_back({&item, s, view.depth(bounds.center)});
          else
            drawSubMesh(item, s);
        }
      }

      // Blending needs the furthest first. The stable sort keeps equal depths, such as submeshes
      // of one mesh, in their snapshot order.
      std::stable_sort(seeThrough.begin(), seeThrough.end(),
                       [](const Pending& a, const Pending& b) { return a.depth > b.depth; });
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      // See-through surfaces are still hidden by opaque ones in front but do not hide each other.
      glDepthMask(GL_FALSE);
      for (const Pending& p : seeThrough) drawSubMesh(*p.mesh, p.subMesh);
    }

    if (r.colour.valid()) {
      r.colour.use();
      glUniformMatrix4fv(r.colour.uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
      // Ribbons and particles have no fixed winding towards the viewer, so both sides are drawn.
      // The depth test stays on from above.
      glDisable(GL_CULL_FACE);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      std::vector<ColourVertex> triangles;
      for (const SnapshotLine& line : snapshot.lines) appendRibbon(triangles, line, view);
      for (const SnapshotParticle& particle : snapshot.particles) appendParticle(triangles, particle, view);
      r.streamDraw(GL_TRIANGLES, triangles);

      std::vector<ColourVertex> segments;
      for (const DebugLine& line : snapshot.debugLines) {
        push(segments, line.start, line.color);
        push(segments, line.end, line.color);
      }
      r.streamDraw(GL_LINES, segments);
    }
  }
  // Leaves depth writes on and the other switches off, so that later drawing on this context does
  // not inherit the last pass.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace plat
