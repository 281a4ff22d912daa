/*
 * Copies the drawable state of the scene into plain lists that can be read later without going
 * back to the components. capture() makes one pass per kind of object, each appending to its own
 * list, and materials are reduced to colour and texture on the way. Points, colours and matrices
 * are copied, while meshes are held by shared pointer, so they outlive their objects but still
 * show later edits. Particle directions are hashed from emission numbers, so there is no random
 * state to advance.
 */
#include "platform/gl/scene_snapshot.hpp"

#include <cmath>
#include <numbers>

#include "platform/core/find_objects.hpp"
#include "platform/core/transform.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace plat {

namespace {

// Each step can be undone (an addition, shifts folded in by xor, products with odd numbers), so
// different serials give different hashes. Without the addition, serial 0 would hash to 0.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A number in [0, 1) from 24 bits of a hash.
float unit(std::uint64_t bits) { return static_cast<float>(bits & 0xFFFFFF) / 16777216.0f; }

Surface surfaceOf(const Material* material) {
  Surface surface;
  if (material != nullptr) {
    surface.color = material->color();
    surface.mainTexture = material->mainTexture();
  }
  return surface;
}

void captureMeshes(SceneSnapshot& snapshot) {
  for (MeshRenderer* renderer : findObjectsOfType<MeshRenderer>()) {
    if (!renderer->enabled() || renderer->sharedMaterials().empty()) continue;
    const MeshFilter* filter = renderer->gameObject().getComponent<MeshFilter>();
    if (filter == nullptr || !filter->sharedMesh()) continue;
    SnapshotMesh& entry = snapshot.meshes.emplace_back();
    entry.mesh = filter->sharedMesh();
    entry.localToWorld = renderer->transform().localToWorldMatrix();
    const auto& materials = renderer->sharedMaterials();
    for (int i = 0; i < entry.mesh->subMeshCount(); ++i) {
      // With 2 materials and 4 submeshes the slots are 0, 1, 1, 1. The size minus 1 cannot wrap
      // round, because renderers without materials were skipped above.
      const std::size_t slot = std::min(static_cast<std::size_t>(i), materials.size() - 1);
      entry.surfaces.push_back(surfaceOf(materials[slot].get()));
    }
  }
}

void captureLines(SceneSnapshot& snapshot) {
  for (LineRenderer* renderer : findObjectsOfType<LineRenderer>()) {
    if (!renderer->enabled() || renderer->positionCount() < 2) continue;
    SnapshotLine& line = snapshot.lines.emplace_back();
    line.points = renderer->getPositions();
    if (!renderer->useWorldSpace()) {
      const Matrix4x4& toWorld = renderer->transform().localToWorldMatrix();
      for (Vector3& p : line.points) p = toWorld.multiplyPoint3x4(p);
    }
    // A missing material gives white, which leaves the line's own colours as they are.
    const Color tint = surfaceOf(renderer->sharedMaterial().get()).color;
    line.startColor = renderer->startColor() * tint;
    line.endColor = renderer->endColor() * tint;
    line.startWidth = renderer->startWidth();
    line.endWidth = renderer->endWidth();
    line.loop = renderer->loop();
  }
}

void captureParticles(SceneSnapshot& snapshot) {
  for (ParticleSystem* system : findObjectsOfType<ParticleSystem>()) {
    const ParticleSimulation& simulation = system->simulation();
    const auto& ages = simulation.particleAges();
    if (ages.empty()) continue;
    const Vector3 origin = system->transform().position();
    const Quaternion rotation = system->transform().rotation();
    const float lifetime = simulation.main.startLifetime;
    const Color start = simulation.main.startColor;
    // The live particles count as the last ones emitted, oldest first: with 100 emitted and 30
    // alive, entry 0 is number 70. When that one goes, number 71 moves to entry 0 and first
    // becomes 71, so it keeps its direction.
    const std::uint64_t first = simulation.emittedCount() - ages.size();
    for (std::size_t i = 0; i < ages.size(); ++i) {
      // At age 0.5 of a lifetime of 2 the alpha is multiplied by 0.75. A lifetime of zero or less
      // gives 0 instead of a division.
      const float left = lifetime > 0.0f ? std::clamp(1.0f - ages[i] / lifetime, 0.0f, 1.0f) : 0.0f;
      snapshot.particles.push_back({origin + ParticleLook::offset(first + i, ages[i], rotation),
                                    ParticleLook::size, Color(start.r, start.g, start.b, start.a * left)});
    }
  }
}

}  // namespace

Vector3 ParticleLook::offset(std::uint64_t serial, float age, Quaternion rotation) {
  const std::uint64_t bits = mix(serial);
  // Uniform over the cone's cap: cos(theta) from 1 down to cos(cone).
  const float cosCone = std::cos(coneAngleDegrees * std::numbers::pi_v<float> / 180.0f);
  // Equal steps in the cosine cover equal areas of the cap. A hash value of 0.5 gives a cosine of
  // about 0.953, which is 17.6 degrees and not half of 25.
  const float cosTheta = 1.0f - unit(bits) * (1.0f - cosCone);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  // Takes the next 24 bits of the hash, so this angle does not depend on the bits used for theta.
  const float phi = unit(bits >> 24) * 2.0f * std::numbers::pi_v<float>;
  const Vector3 direction{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
  return rotation * direction * (speed * age);
}

SceneSnapshot SceneSnapshot::capture() {
  SceneSnapshot snapshot;
  for (Camera* camera : Camera::allCameras())
    snapshot.cameras.push_back({camera->projection(), camera->backgroundColor()});
  captureMeshes(snapshot);
  captureLines(snapshot);
  captureParticles(snapshot);
  snapshot.debugLines = Debug::lines();
  for (Light* light : findObjectsOfType<Light>()) {
    if (!light->enabled()) continue;
    snapshot.light = {true, light->transform().forward(), light->color() * light->intensity()};
    break;
  }
  return snapshot;
}

}  // namespace plat
