/*
 * Checks that a group of renderers can be recoloured or stripped of its texture without touching
 * the material it shares with other objects. Setup records each renderer's shared material, Apply
 * and RemoveTexture work on a copy per renderer, and Revert puts the recorded material back. The
 * last test loads a scene file instead and checks that the authored fields and references arrive.
 */
#include "shell/creative/material_changer_mono.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/texture2d.hpp"
#include "shell/creative/show_hide_mono.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::Creative::test {
namespace {

using Scripts::test::ShellTest;

class MaterialChangerMonoTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    brick = std::make_shared<plat::Material>();
    brick->setName("Brick");
    brick->setMainTexture(std::make_shared<plat::Texture2D>(4, 4));
    // All three renderers share one material object, but only wallA and wallB join the changer's
    // list. A change written to the shared material would therefore show on brick and on outsider.
    for (plat::MeshRenderer** r : {&wallA, &wallB, &outsider}) {
      *r = &plat::GameObject::create("Wall").addComponent<plat::MeshRenderer>();
      (*r)->setSharedMaterial(brick);
    }
    changer = &plat::GameObject::create("Walls").addComponent<MaterialChangerMono>();
    changer->groupName = "Walls";
    changer->renderers = {wallA, wallB};
  }

  std::shared_ptr<plat::Material> brick;
  plat::MeshRenderer* wallA = nullptr;
  plat::MeshRenderer* wallB = nullptr;
  plat::MeshRenderer* outsider = nullptr;
  MaterialChangerMono* changer = nullptr;
};

TEST_F(MaterialChangerMonoTest, ChangesGoToOwnCopiesAndRevertRestoresTheSharedMaterial) {
  changer->Setup();
  ASSERT_EQ(changer->originalMaterial.size(), 2u);
  EXPECT_EQ(changer->originalMaterial[0], brick);

  changer->Apply(plat::Color::red());
  for (plat::MeshRenderer* r : {wallA, wallB}) {
    EXPECT_NE(r->sharedMaterial(), brick) << "a copy of its own";
    EXPECT_EQ(r->sharedMaterial()->color(), plat::Color::red());
    EXPECT_TRUE(r->sharedMaterial()->mainTexture()) << "the copy keeps the rest";
  }
  EXPECT_NE(wallA->sharedMaterial(), wallB->sharedMaterial());
  EXPECT_EQ(brick->color(), plat::Color::white()) << "the shared material is untouched";
  EXPECT_EQ(outsider->sharedMaterial(), brick);

  // RemoveTexture has to reuse the copy that Apply made. A new copy taken from brick would be
  // white again, which the colour check below would catch.
  changer->RemoveTexture();
  EXPECT_FALSE(wallA->sharedMaterial()->mainTexture());
  EXPECT_EQ(wallA->sharedMaterial()->color(), plat::Color::red()) << "the same copy";
  EXPECT_TRUE(brick->mainTexture());

  // At this point the walls carry their red copies. If Setup recorded again, it would store those
  // copies as the originals and Revert could no longer bring brick back.
  changer->Setup();  // again, as each pass of the colour tool does
  EXPECT_EQ(changer->originalMaterial[1], brick) << "the first record stands";
  changer->Revert();
  EXPECT_EQ(wallA->sharedMaterial(), brick);
  EXPECT_EQ(wallB->sharedMaterial(), brick);

  // Revert leaves the walls holding brick itself, so Apply must not treat that as an earlier copy
  // and write into it. Blue on brick would fail the last check.
  changer->Apply(plat::Color::blue());
  EXPECT_NE(wallA->sharedMaterial(), brick) << "after a revert a change makes a fresh copy";
  EXPECT_EQ(brick->color(), plat::Color::white());
}

TEST_F(MaterialChangerMonoTest, DestroyedRenderersAreSkipped) {
  changer->Setup();
  // wallA goes after Setup has recorded it, so the three calls below work with a recorded renderer
  // that no longer exists. The frame lets the destruction complete first.
  plat::destroy(wallA->gameObject());
  frames(1);
  changer->Apply(plat::Color::green());
  changer->RemoveTexture();
  changer->Revert();
  EXPECT_EQ(wallB->sharedMaterial(), brick);
}

TEST_F(MaterialChangerMonoTest, AuthoredMarkersNameTheirGroupsAndObjects) {
  writeAsset("scenes/Set.scene.json", R"([
    {"id": "a", "name": "A", "components": [{"type": "MeshRenderer"}]},
    {"id": "b", "name": "B", "components": [{"type": "MeshRenderer"}]},
    {"name": "Group", "components": [
      {"type": "MaterialChangerMono", "groupName": "Roof", "renderers": ["#a", "#b"]}]},
    {"name": "Crane", "active": false, "components": [{"type": "ShowHideMono", "name": "Crane"}]}])");
  ASSERT_TRUE(plat::SceneManager::loadScene("Set"));
  const auto* group = plat::findObjectOfType<MaterialChangerMono>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->groupName, "Roof");
  ASSERT_EQ(group->renderers.size(), 2u);
  EXPECT_TRUE(group->renderers[0]);
  EXPECT_TRUE(group->renderers[1]);
  // Loading only fills the fields. Recording the materials waits for a call to Setup.
  EXPECT_FALSE(group->setup);
  // The argument true includes inactive objects. Crane is authored with active set to false, so
  // the search needs it.
  const auto* crane = plat::findObjectOfType<ShowHideMono>(true);
  ASSERT_NE(crane, nullptr);
  EXPECT_EQ(crane->name, "Crane");
}

}  // namespace
}  // namespace TheGame::Scripts::Creative::test
