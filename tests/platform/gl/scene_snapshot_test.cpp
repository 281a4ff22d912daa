/*
 * Checks what SceneSnapshot::capture() takes out of a live scene, without drawing anything: which
 * renderers count, how poses, colours and points are converted, and how particles move and fade
 * between two snapshots. The tests change components or run frames, capture, and compare the plain
 * values in the result.
 */
#include "platform/gl/scene_snapshot.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/testkit/engine_reset.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat {
namespace {

using SceneSnapshotTest = testkit::EngineTest;

GameObject& drawn(const char* name) {
  GameObject& go = GameObject::create(name);
  go.addComponent<MeshFilter>().setSharedMesh(PrimitiveMeshes::shared(PrimitiveType::Cube));
  go.addComponent<MeshRenderer>().setSharedMaterial(std::make_shared<Material>());
  return go;
}

TEST_F(SceneSnapshotTest, OnlyEnabledRenderersOnActiveObjectsWithAMeshAndMaterialsAreTaken) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> change;
    bool taken;
  };
  const Case cases[] = {
      {"as built", [](GameObject&) {}, true},
      {"renderer disabled", [](GameObject& go) { go.getComponent<MeshRenderer>()->setEnabled(false); },
       false},
      {"object inactive", [](GameObject& go) { go.setActive(false); }, false},
      {"parent inactive",
       [](GameObject& go) {
         GameObject& parent = GameObject::create("Parent");
         // The box itself stays active, so only its place in the hierarchy can keep it out.
         go.transform().setParent(&parent.transform(), true);
         parent.setActive(false);
       },
       false},
      {"no mesh", [](GameObject& go) { go.getComponent<MeshFilter>()->setSharedMesh(nullptr); }, false},
      {"no materials", [](GameObject& go) { go.getComponent<MeshRenderer>()->setSharedMaterials({}); },
       false},
  };
  for (const Case& c : cases) {
    testkit::resetEngine();
    GameObject& go = drawn("Box");
    c.change(go);
    EXPECT_EQ(SceneSnapshot::capture().meshes.size(), c.taken ? 1u : 0u) << c.name;
  }
}

TEST_F(SceneSnapshotTest, TakesPosesSurfacesLinesInWorldSpaceTheSunAndTheCameras) {
  GameObject& box = drawn("Box");
  box.transform().setPosition({1, 2, 3});
  box.getComponent<MeshRenderer>()->sharedMaterial()->setColor(Color::red());
  GameObject& off = GameObject::create("Off camera");
  // Must be passed over: just the enabled camera below is expected in the snapshot.
  off.addComponent<Camera>().setEnabled(false);
  GameObject::create("Camera").addComponent<Camera>().setBackgroundColor(Color::green());
  GameObject& sun = GameObject::create("Sun");
  // Turning 90 degrees about x takes the forward axis from +z to -y, hence direction.y = -1 below.
  sun.transform().setRotation(Quaternion::euler(90, 0, 0));  // shining down
  sun.addComponent<Light>().setIntensity(0.5f);

  GameObject& rope = GameObject::create("Rope");
  rope.transform().setPosition({0, 10, 0});
  auto& line = rope.addComponent<LineRenderer>();
  line.setUseWorldSpace(false);
  line.setPositionCount(2);
  // Local to the rope at (0, 10, 0), so it is expected at (1, 10, 0) in the world.
  line.setPosition(1, {1, 0, 0});
  line.setStartColor(Color::white());
  line.setSharedMaterial(std::make_shared<Material>());
  // Multiplied with the line's own colour: white x 0.5 gives the 0.5 grey expected below.
  line.sharedMaterial()->setColor(Color(0.5f, 0.5f, 0.5f, 1));

  const SceneSnapshot s = SceneSnapshot::capture();
  ASSERT_EQ(s.meshes.size(), 1u);
  EXPECT_EQ(s.meshes[0].localToWorld.multiplyPoint3x4({0, 0, 0}), Vector3(1, 2, 3));
  ASSERT_EQ(s.meshes[0].surfaces.size(), 1u);
  EXPECT_EQ(s.meshes[0].surfaces[0].color, Color::red());
  ASSERT_EQ(s.cameras.size(), 1u);
  EXPECT_EQ(s.cameras[0].background, Color::green());
  EXPECT_TRUE(s.light.present);
  EXPECT_NEAR(s.light.direction.y, -1.0f, 1e-6f);
  // The intensity is already multiplied into the colour.
  EXPECT_NEAR(s.light.color.r, 0.5f, 1e-6f);
  ASSERT_EQ(s.lines.size(), 1u);
  EXPECT_EQ(s.lines[0].points[1], Vector3(1, 10, 0));
  EXPECT_EQ(s.lines[0].startColor, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(SceneSnapshotTest, AParticleKeepsItsPathWhileOlderOnesDieAndFadesOverItsLife) {
  GameObject& go = GameObject::create("Sparks");
  auto& sparks = go.addComponent<ParticleSystem>();
  // Particles made by emit() keep moving and ageing while the system is stopped.
  sparks.stop();  // no emission of its own: only what emit() makes
  sparks.main().startLifetime = 1.0f;
  sparks.emit(2);
  frame(0.25f);
  frame(0.25f);
  sparks.emit(1);
  frame(0.25f);
  const SceneSnapshot before = SceneSnapshot::capture();
  ASSERT_EQ(before.particles.size(), 3u);
  // The third particle is 0.25 s into a life of 1 s, so its alpha is 1 - 0.25.
  EXPECT_NEAR(before.particles[2].color.a, 0.75f, 1e-5f);
  // The older pair reaches 0.75 + 0.3 = 1.05 s, past the lifetime of 1 s; the third is at 0.55 s.
  frame(0.3f);  // the first two die
  const SceneSnapshot after = SceneSnapshot::capture();
  ASSERT_EQ(after.particles.size(), 1u);
  // The survivor moved on along the same line from the system.
  const Vector3 earlier = before.particles[2].position, later = after.particles[0].position;
  // The system stands at the origin and the speed is constant, so distance grows with age: 0.55 /
  // 0.25 = 2.2 times.
  EXPECT_NEAR(later.magnitude(), earlier.magnitude() * (0.55f / 0.25f), 1e-4f);
  // The survivor's index went from 2 to 0, so a direction derived from the index would change
  // here.
  EXPECT_NEAR(Vector3::angle(earlier, later), 0.0f, 0.05f);
}

}  // namespace
}  // namespace plat
