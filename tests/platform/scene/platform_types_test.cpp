// The platform's registration: component types by name and the loaders of the
// "mat:", "clip:", "anim:" and "mesh:" references, used by a small scene.

#include "platform/scene/platform_types.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/scene/hierarchy_dump.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_text_mesh.hpp"
#include "platform/ui/world_text_mesh.hpp"
#include "tests/platform/scene/scene_test_fixture.hpp"

namespace plat::test {
namespace {

// Adds the platform's component types and a small set of asset files to the scene fixture, so that
// each test can name them in its scenes.
class PlatformTypesTest : public SceneTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first; the registration and the files below build on it.
    SceneTest::SetUp();
    registerPlatformTypes();
    registerPlatformTypes();  // repeat calls are harmless
    // The reference "mat:Brick" leads to this file: the prefix selects the folder and the ending,
    // the rest is the path. A subfolder is part of the name, as in "mat:props/Glass".
    write("materials/Brick.material.json",
          R"({"color": [0.5, 0.25, 0, 1], "floats": {"_Glossiness": 0.75}, "colors": {"_Tint": [0, 1, 0]}})");
    write("materials/props/Glass.material.json", R"({"color": [1, 1, 1, 0.5]})");
    write("audio/Shot.clip.json", R"({"length": 1.25})");
    write("animators/Gun.controller.json", R"({"layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "length": 1, "loop": true}, {"name": "Fire", "length": 0.5}]}]})");
  }
};

TEST_F(PlatformTypesTest, SceneNamesPlatformComponentsAndAssetsThatAreSharedOncePerRun) {
  // Brick is named by two different objects, which lets the test check that it is loaded just
  // once.
  write("scenes/Props.scene.json", R"([
    {"name": "Crate", "components": [{"type": "MeshFilter", "sharedMesh": "mesh:cube"},
      {"type": "MeshRenderer", "sharedMaterials": ["mat:Brick", "mat:props/Glass"]}]},
    {"name": "Wall", "components": [{"type": "MeshRenderer", "sharedMaterials": ["mat:Brick"]}]},
    {"name": "Gun", "components": [{"type": "AudioSource", "clip": "clip:Shot"},
      {"type": "Animator", "controller": "anim:Gun"}, {"type": "ParticleSystem"}, {"type": "NavMeshAgent"}]},
    {"name": "Ui", "rect": {}, "components": [{"type": "Button"}]}
  ])");
  ASSERT_TRUE(SceneManager::loadScene("Props"));

  GameObject& crate = *findNamed("Crate");
  // Equal pointers show that the reference gives the shared cube and not a new mesh with the same
  // shape.
  EXPECT_EQ(crate.getComponent<MeshFilter>()->sharedMesh(), PrimitiveMeshes::shared(PrimitiveType::Cube));
  const auto& materials = crate.getComponent<MeshRenderer>()->sharedMaterials();
  ASSERT_EQ(materials.size(), 2u);
  // Both entries are read through below, so a null material has to stop the test here.
  ASSERT_TRUE(materials[0] && materials[1]);
  // Exact comparison works because 0.5 and 0.25 have exact binary forms, as do 0.75 and 1.25
  // below.
  EXPECT_EQ(materials[0]->color(), Color(0.5f, 0.25f, 0, 1));
  EXPECT_EQ(materials[0]->getFloat("_Glossiness"), 0.75f);
  EXPECT_EQ(materials[1]->color().a, 0.5f);
  // The file holds no name, so the material is called after its reference.
  EXPECT_EQ(materials[0]->name(), "Brick");
  EXPECT_EQ(findNamed("Wall")->getComponent<MeshRenderer>()->sharedMaterial(), materials[0])
      << "one material for every renderer that names it";

  GameObject& gun = *findNamed("Gun");
  ASSERT_TRUE(gun.getComponent<AudioSource>()->clip());
  EXPECT_EQ(gun.getComponent<AudioSource>()->clip()->length(), 1.25f);
  const auto& controller = gun.getComponent<Animator>()->runtimeAnimatorController();
  ASSERT_TRUE(controller);
  ASSERT_EQ(controller->layers().size(), 1u);
  EXPECT_EQ(controller->layers()[0].states[1].name, "Fire");
  // The scene sets no fields on these two, so only their presence is checked.
  EXPECT_NE(gun.getComponent<ParticleSystem>(), nullptr);
  EXPECT_NE(gun.getComponent<NavMeshAgent>(), nullptr);
  EXPECT_NE(findNamed("Ui")->getComponent<Button>(), nullptr);

  // A dump names the assets the way the scene did, so it reads back.
  const Json crateDump = dumpHierarchy(crate);
  EXPECT_EQ(crateDump["components"][0]["sharedMesh"], "mesh:cube");
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(crateDump["components"][1]["sharedMaterials"], (Json{"mat:Brick", "mat:props/Glass"}));
  const Json gunDump = dumpHierarchy(gun);
  EXPECT_EQ(gunDump["components"][0]["clip"], "clip:Shot");
  EXPECT_EQ(gunDump["components"][1]["controller"], "anim:Gun");
}

TEST_F(PlatformTypesTest, TextsAndImagesReadTheirAuthoredSettings) {
  // Objects with "rect" are laid out in the canvas, while the sign has an ordinary transform and
  // stands in the world.
  write("scenes/Hud.scene.json", R"([
    {"name": "Canvas", "rect": {"size": [1080, 1920]}, "components": [{"type": "Canvas"}],
     "children": [
       {"name": "Bar", "rect": {"size": [400, 40]}, "components": [
         {"type": "Image", "color": [0, 1, 0, 1], "fillAmount": 0.25, "fillMethod": "Horizontal",
          "raycastTarget": false}]},
       {"name": "Label", "rect": {}, "components": [{"type": "Text", "text": "Level 3"}]},
       {"name": "Score", "rect": {}, "components": [{"type": "UiTextMesh", "text": "120"}]}]},
    {"name": "Sign", "transform": {"pos": [0, 2, 5]},
     "components": [{"type": "WorldTextMesh", "text": "+50", "color": [1, 0, 0, 1]}]}
  ])");
  ASSERT_TRUE(SceneManager::loadScene("Hud"));

  const Image* bar = findNamed("Bar")->getComponent<Image>();
  // The pointer is used right after this, so a missing component must end the test here.
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->color(), Color::green());
  EXPECT_EQ(bar->fillAmount(), 0.25f);
  // The scene gives the fill method as a word, which is read into the matching enum value.
  EXPECT_EQ(bar->fillMethod(), FillMethod::Horizontal);
  EXPECT_FALSE(bar->raycastTarget());
  EXPECT_EQ(findNamed("Label")->getComponent<Text>()->text(), "Level 3");
  EXPECT_EQ(findNamed("Score")->getComponent<UiTextMesh>()->text(), "120");
  const WorldTextMesh* sign = findNamed("Sign")->getComponent<WorldTextMesh>();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->text(), "+50");
  // The colour is authored as four numbers in the order red, green, blue, alpha.
  EXPECT_EQ(sign->color(), Color::red());
}

TEST_F(PlatformTypesTest, BadReferencesAndBadAssetFilesFailTheLoadNamingTheFile) {
  // An unknown key, a negative length and an empty layer list are all well-formed JSON, so it is
  // the asset loader that must refuse them.
  write("materials/Odd.material.json", R"({"colour": [1, 0, 0]})");
  write("audio/Negative.clip.json", R"({"length": -1})");
  write("animators/Empty.controller.json", R"({"layers": []})");
  // 1e400 is beyond the range of a double, which ends near 1.8e308. The parser itself fails, so
  // the expected message speaks of malformed JSON and not of an invalid material.
  write("materials/Huge.material.json", R"({"floats": {"_A": 1e400}})");
  // A single component as JSON text, and the words that the log must contain after the failed
  // load.
  struct Case {
    const char* component;
    const char* problem;
  };
  // The last case differs from the others: "mat:Brick" is a good reference, but it names a
  // material where the field wants an audio clip.
  for (const Case& c : {
           Case{R"({"type": "MeshRenderer", "sharedMaterials": ["mat:Missing"]})",
                "materials/Missing.material.json: file not found"},
           Case{R"({"type": "MeshRenderer", "sharedMaterials": ["mat:Odd"]})",
                "materials/Odd.material.json: not a valid material"},
           Case{R"({"type": "MeshRenderer", "sharedMaterials": ["mat:Huge"]})",
                "materials/Huge.material.json: malformed JSON: number overflow"},
           Case{R"({"type": "MeshFilter", "sharedMesh": "mesh:cone"})", "no primitive mesh \"cone\""},
           Case{R"({"type": "AudioSource", "clip": "clip:Negative"})",
                "audio/Negative.clip.json: not a valid audio clip"},
           Case{R"({"type": "Animator", "controller": "anim:Empty"})",
                "animators/Empty.controller.json: not a valid animator controller"},
           Case{R"({"type": "AudioSource", "clip": "mat:Brick"})", "not of the field's asset class"},
       }) {
    // Without clearing, a message from an earlier case could satisfy the checks of this one.
    log().clear();
    // The same scene file is overwritten on each pass, with the component placed in a single
    // object.
    write("scenes/Bad.scene.json", std::string(R"([{"name": "Bad", "components": [)") + c.component + "]}]");
    EXPECT_FALSE(SceneManager::loadScene("Bad")) << c.component;
    // The log gives the place within the scene file: first object, first component.
    EXPECT_TRUE(log().contains("/0/components/0/")) << c.component;
    EXPECT_TRUE(log().contains(c.problem)) << c.component;
    // A failed load must not leave a partly built object behind in the scene.
    EXPECT_EQ(findNamed("Bad"), nullptr) << c.component;
  }
}

}  // namespace
}  // namespace plat::test
