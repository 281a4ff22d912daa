/*
 * Tests how renderers share materials and make their own copies, what a clone takes over from its
 * original, how a line renderer treats its positions, and the lookup of render components by name.
 * The central rule is that sharedMaterial() hands out what is in the slot, while material() first
 * replaces it with a private copy and from then on returns that copy. Materials are compared by
 * pointer, so equality means the same object and not merely the same colour.
 */
#include <gtest/gtest.h>

#include "platform/core/component_type.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/render/render_components.hpp"
#include "platform/testkit/engine_test.hpp"
#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;
using RendererTest = testkit::EngineTest;

// Each call makes a separate material, even for equal arguments, so pointer comparisons in the
// tests are meaningful.
std::shared_ptr<Material> coloured(const char* name, Color color) {
  auto material = std::make_shared<Material>();
  material->setName(name);
  material->setColor(color);
  return material;
}

TEST_F(RendererTest, SharedAndOwnMaterials) {
  const auto wall = coloured("Wall", Color::red());
  GameObject& a = GameObject::create("A");
  GameObject& b = GameObject::create("B");
  MeshRenderer& ra = a.addComponent<MeshRenderer>();
  MeshRenderer& rb = b.addComponent<MeshRenderer>();
  ra.setSharedMaterial(wall);
  rb.setSharedMaterials({wall, coloured("Trim", Color::blue())});
  EXPECT_EQ(ra.sharedMaterial(), wall);

  // A's own copy changes A only; the shared asset and B keep red.
  const std::shared_ptr<Material> own = ra.material();
  // The first call to material() copies the wall, adds "(Instance)" to the name and puts the copy
  // in the slot. That is why sharedMaterial() returns the copy further down.
  EXPECT_NE(own, wall);
  EXPECT_EQ(own->name(), "Wall (Instance)");
  own->setColor(Color::green());
  EXPECT_EQ(ra.material(), own) << "the copy is made once";
  EXPECT_EQ(ra.sharedMaterial(), own);
  EXPECT_TRUE(near(wall->color(), Color::red(), 0.0f));
  EXPECT_TRUE(near(rb.sharedMaterial()->color(), Color::red(), 0.0f));

  // Putting a shared material back and asking again makes a fresh copy.
  ra.setSharedMaterial(wall);
  // The test still holds the first copy, so its address cannot be reused and a different pointer
  // really means a new material.
  EXPECT_NE(ra.material(), own);

  // The plural form copies every slot at once and keeps the copies, so the second call below
  // returns the same two pointers.
  const std::vector<std::shared_ptr<Material>> copies = rb.materials();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[1]->name(), "Trim (Instance)");
  EXPECT_TRUE(near(copies[1]->color(), Color::blue(), 0.0f));
  EXPECT_EQ(rb.materials(), copies);

  // No material at all: the own copy starts from a default one.
  MeshRenderer& bare = GameObject::create("Bare").addComponent<MeshRenderer>();
  EXPECT_TRUE(near(bare.material()->color(), Color::white(), 0.0f));
  // Asking for the own material filled the empty list, which now has one entry.
  EXPECT_EQ(bare.sharedMaterials().size(), 1u);
}

TEST_F(RendererTest, ClonesShareMeshAndMaterialsUntilTheyCopy) {
  GameObject& original = GameObject::create("Box");
  original.addComponent<MeshFilter>().setSharedMesh(PrimitiveMeshes::shared(PrimitiveType::Cube));
  MeshRenderer& renderer = original.addComponent<MeshRenderer>();
  renderer.setSharedMaterial(coloured("Box", Color::red()));
  // Taken before cloning, so that the original already holds a private copy when it is cloned.
  const std::shared_ptr<Material> originalOwn = renderer.material();

  GameObject& clone = instantiate(original);
  EXPECT_EQ(clone.getComponent<MeshFilter>()->sharedMesh(), PrimitiveMeshes::shared(PrimitiveType::Cube));
  MeshRenderer& cloneRenderer = *clone.getComponent<MeshRenderer>();
  // The clone starts with the original's private copy in its slot, but merely as a shared
  // material.
  EXPECT_EQ(cloneRenderer.sharedMaterial(), originalOwn);
  // The clone's own copy is its own, not the original's.
  const std::shared_ptr<Material> cloneOwn = cloneRenderer.material();
  // If the clone also took over the mark that this copy is its own, it would return the same
  // object here and the blue below would show on the original too.
  EXPECT_NE(cloneOwn, originalOwn);
  cloneOwn->setColor(Color::blue());
  EXPECT_TRUE(near(originalOwn->color(), Color::red(), 0.0f));
}

TEST_F(RendererTest, LineRendererPositionsAndBadIndices) {
  GameObject& rope = GameObject::create("Rope");
  LineRenderer& line = rope.addComponent<LineRenderer>();
  EXPECT_EQ(line.positionCount(), 0);
  line.setPositionCount(3);
  EXPECT_TRUE(near(line.getPosition(2), Vector3::zero(), 0.0f));
  line.setPosition(1, {1, 2, 3});
  EXPECT_TRUE(near(line.getPosition(1), {1, 2, 3}, 0.0f));
  const std::vector<Vector3> points = {{9, 0, 0}, {8, 0, 0}, {7, 0, 0}, {6, 0, 0}};
  line.setPositions(points);
  // The count is fixed by setPositionCount(): of the four points given the first three are taken
  // and the last is dropped.
  EXPECT_EQ(line.positionCount(), 3);
  EXPECT_TRUE(near(line.getPositions()[2], {7, 0, 0}, 0.0f));
  line.setPositions(std::vector<Vector3>{{1, 1, 1}});
  EXPECT_TRUE(near(line.getPosition(0), {1, 1, 1}, 0.0f));
  // A shorter list overwrites only the front, so position 1 keeps the 8 from the earlier call.
  EXPECT_TRUE(near(line.getPosition(1), {8, 0, 0}, 0.0f));

  // Cleared so that the count of three below covers just the next three bad calls.
  log().clear();
  line.setPosition(3, {5, 5, 5});
  // A bad read gives the zero vector and logs, as the bad write above and the negative count below
  // do.
  EXPECT_TRUE(near(line.getPosition(-1), Vector3::zero(), 0.0f));
  line.setPositionCount(-1);
  EXPECT_EQ(line.positionCount(), 3);
  EXPECT_EQ(log().count("LineRenderer on 'Rope'"), 3);
  EXPECT_TRUE(log().contains("setPosition: index 3 is outside the 3 positions"));

  line.setStartColor(Color::red());
  line.setEndColor(Color::blue());
  line.setStartWidth(0.1f);
  line.setEndWidth(0.2f);
  EXPECT_TRUE(near(line.startColor(), Color::red(), 0.0f));
  EXPECT_TRUE(near(line.endColor(), Color::blue(), 0.0f));
  EXPECT_EQ(line.startWidth(), 0.1f);
  EXPECT_EQ(line.endWidth(), 0.2f);
  EXPECT_TRUE(line.useWorldSpace());
}

TEST_F(RendererTest, ComponentsAreRegisteredByName) {
  registerRenderComponents();
  registerRenderComponents();  // repeat calls are harmless
  const char* names[] = {"MeshFilter", "MeshRenderer", "LineRenderer", "Camera", "Light"};
  for (const char* name : names) {
    const ComponentType* type = ComponentRegistry::find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_TRUE(type->hasFields()) << name;
  }
  // Comparing addresses shows that a lookup by name and one by class lead to the same type object.
  EXPECT_EQ(ComponentRegistry::find("Camera"), &ComponentType::of<Camera>());
  // Adding by a type found at run time returns the base class, so a cast has to confirm what was
  // made.
  Component& added = GameObject::create("Cam").addComponent(*ComponentRegistry::find("Camera"));
  EXPECT_NE(dynamic_cast<Camera*>(&added), nullptr);
}

}  // namespace
}  // namespace plat
