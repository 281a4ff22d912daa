#pragma once
// What one frame shows of the scene, read without changing anything: the
// cameras, the meshes with their surfaces, line renderers, particles, debug
// lines and the sun. The renderer draws a snapshot after the frame's game work,
// so a drawn run and a headless run of the same seed give the same results.
//
// Read from the enabled components on active objects, in creation order:
// - every Camera (each clears to its background colour and draws everything);
// - MeshRenderer + MeshFilter with a mesh: submesh i uses material i, or the
//   last material for submeshes beyond the list (a null material looks like a
//   default white one); a renderer without materials draws nothing;
// - LineRenderer: its points (in world space, or its object's space);
// - ParticleSystem: each live particle as a billboard (see ParticleLook);
// - Debug::lines() and the first enabled Light.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.hpp"
#include "platform/math/matrix4x4.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"
#include "platform/render/camera_projection.hpp"
#include "platform/render/debug.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/texture.hpp"

namespace plat {

/// The part of a material the renderer uses.
struct Surface {
  Color color = Color::white();
  std::shared_ptr<const Texture> mainTexture;
};

struct SnapshotCamera {
  CameraProjection projection;
  Color background;
};

struct SnapshotMesh {
  std::shared_ptr<const Mesh> mesh;
  Matrix4x4 localToWorld;
  /// One per submesh.
  std::vector<Surface> surfaces;
};

struct SnapshotLine {
  /// World positions.
  std::vector<Vector3> points;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  /// The line's colours times its material's colour.
  Color startColor;
  Color endColor;
  bool loop = false;
};

struct SnapshotParticle {
  Vector3 position;
  float size = 0.0f;
  Color color;
};

/// How a particle system without a shape or speed of its own looks: particles
/// leave the system's position along its +z within a cone, at a constant speed,
/// as squares of a fixed size that fade out over their lifetime. The direction
/// of a particle comes from its number, so it keeps its path from frame to frame.
struct ParticleLook {
  static constexpr float speed = 2.0f;
  static constexpr float size = 0.2f;
  static constexpr float coneAngleDegrees = 25.0f;

  /// The offset of particle number `serial` from the system after `age` seconds.
  static Vector3 offset(std::uint64_t serial, float age, Quaternion rotation);
};

struct SnapshotLight {
  bool present = false;
  /// The direction the light travels (the Light's +z).
  Vector3 direction{0.0f, 0.0f, 1.0f};
  /// Colour times intensity.
  Color color;
};

struct SceneSnapshot {
  std::vector<SnapshotCamera> cameras;
  std::vector<SnapshotMesh> meshes;
  std::vector<SnapshotLine> lines;
  std::vector<SnapshotParticle> particles;
  std::vector<DebugLine> debugLines;
  SnapshotLight light;

  /// The scene as it is now.
  static SceneSnapshot capture();
};

}  // namespace plat
