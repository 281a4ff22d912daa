// Reading scene files and object templates: values, hierarchy, references,
// template instances, and every kind of bad file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/find_objects.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/math/vector3.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/rect_transform.hpp"
#include "tests/platform/scene/scene_test_fixture.hpp"

namespace plat::test {
namespace {

using ReaderTest = SceneTest;

// Compares axis by axis within 1e-4, since positions that pass through rotations and parent scales
// pick up rounding errors.
void expectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ReaderTest, ReadsEveryKindOfValueAndKeepsDefaultsOfMissingMembers) {
  // Full sets a value for many kinds of field, and Empty sets none, so the second half of the test
  // can compare it with a freshly made Holder.
  write("scenes/Values.scene.json", R"([
    {"name": "Full", "components": [{"type": "Holder", "label": "full", "count": -7, "big": 9000000000,
      "ratio": 0.25, "precise": 0.1, "flag": true, "size": [1, 2], "offset": [1.5, -2, 3],
      "turn": [0, 0.70710677, 0, 0.70710677], "tint": [0.5, 0.25, 1], "mode": "Fast",
      "settings": {"speed": 4, "steps": [3, 1, 2]},
      "stages": [{"speed": 2}, {"steps": [5]}]}]},
    {"name": "Empty", "components": [{"type": "Holder"}]}
  ])");
  ASSERT_TRUE(SceneManager::loadScene("Values"));

  const Holder& full = *findNamed("Full")->getComponent<Holder>();
  EXPECT_EQ(full.label, "full");
  EXPECT_EQ(full.count, -7);
  // Nine billion does not fit in 32 bits, so this fails if the number passes through an int on its
  // way.
  EXPECT_EQ(full.big, 9000000000LL);
  EXPECT_EQ(full.ratio, 0.25f);
  // Exact on purpose: 0.1 read as a float and widened again would differ from the double 0.1.
  EXPECT_EQ(full.precise, 0.1);
  EXPECT_TRUE(full.flag);
  EXPECT_EQ(full.size, Vector2(1, 2));
  EXPECT_EQ(full.offset, Vector3(1.5f, -2, 3));
  // The four numbers are read in the order x, y, z, w, so the second one lands in y.
  EXPECT_EQ(full.turn.y, 0.70710677f);
  EXPECT_EQ(full.tint.r, 0.5f);
  EXPECT_EQ(full.tint.a, 1.0f) << "alpha defaults to 1";
  EXPECT_EQ(full.mode, Mode::Fast);
  EXPECT_EQ(full.settings.speed, 4.0f);
  EXPECT_EQ(full.settings.steps, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(full.stages.size(), 2u);
  EXPECT_EQ(full.stages[0].speed, 2.0f);
  // The first list element gives only speed and the second only steps, so each shows that the
  // member it leaves out is untouched by its neighbour.
  EXPECT_TRUE(full.stages[0].steps.empty());
  EXPECT_EQ(full.stages[1].speed, 1.0f) << "a missing member of a list element keeps its default";
  EXPECT_EQ(full.stages[1].steps, (std::vector<int>{5}));

  const Holder& empty = *findNamed("Empty")->getComponent<Holder>();
  // Comparing with a default constructed Holder instead of literal numbers keeps these checks
  // right when a default in the fixture changes.
  const Holder defaults;
  EXPECT_EQ(empty.count, defaults.count);
  EXPECT_EQ(empty.ratio, defaults.ratio);
  EXPECT_EQ(empty.label, defaults.label);
  EXPECT_EQ(empty.mode, defaults.mode);
  EXPECT_EQ(empty.tint.a, defaults.tint.a);
  EXPECT_FALSE(empty.target);
}

// A component with a field named like the format's own "type" member.
class Typed : public Script {
 public:
  // Shares its key with the member that names the component's class. In the file below that member
  // holds "Typed", which is no name of a Mode, so handing it to this field would fail the load.
  Mode type = Mode::Slow;
  std::int32_t count = 0;
  template <class V>
  void fields(V& v) {
    // The string is the member's key in the file and the second argument is where its value goes;
    // a field not passed to the visitor here would be an unknown member for the reader.
    v("type", type);
    v("count", count);
  }
};

TEST_F(ReaderTest, AComponentsTypeMemberIsNoValueOfAFieldNamedType) {
  ComponentRegistry::add<Typed>("Typed");
  write("scenes/Typed.scene.json", R"([{"name": "T", "components": [{"type": "Typed", "count": 2}]}])");
  ASSERT_TRUE(SceneManager::loadScene("Typed"));
  const Typed& typed = *findNamed("T")->getComponent<Typed>();
  // Still the default: the file's type member served only to pick the class, while count beside it
  // was read as usual.
  EXPECT_EQ(typed.type, Mode::Slow);
  EXPECT_EQ(typed.count, 2);
}

TEST_F(ReaderTest, BuildsHierarchyWithPoseLayerTagAndActivity) {
  write("scenes/Tree.scene.json", R"([
    {"name": "Root", "layer": "Ignore Raycast", "tag": "Player",
     "transform": {"pos": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2]},
     "children": [
       {"name": "A", "transform": {"pos": [0, 0, 1]}},
       {"name": "B", "active": false, "children": [{"name": "B1"}]}
     ]},
    {"name": "Second"}
  ])");
  ASSERT_TRUE(SceneManager::loadScene("Tree"));

  GameObject& root = *findNamed("Root");
  // Layers are written by name and stored as numbers; "Ignore Raycast" is layer 2.
  EXPECT_EQ(root.layer(), 2);
  EXPECT_EQ(root.tag(), "Player");
  expectNear(root.transform().localPosition(), {1, 2, 3});
  expectNear(root.transform().localScale(), {2, 2, 2});
  // Asserted because the children are fetched by index below, in file order.
  ASSERT_EQ(root.transform().childCount(), 2);
  GameObject& a = root.transform().getChild(0).gameObject();
  EXPECT_EQ(a.name(), "A");
  // Parent turned 90 degrees about y and scaled 2: local +z 1 lands at +x 2.
  expectNear(a.transform().position(), {3, 2, 3});
  GameObject& b = root.transform().getChild(1).gameObject();
  // Only B is switched off in the file. Its child B1 keeps its own active flag but is inactive in
  // the hierarchy, because that state also depends on the parents.
  EXPECT_FALSE(b.activeSelf());
  EXPECT_FALSE(b.transform().getChild(0).gameObject().activeInHierarchy());
  EXPECT_TRUE(b.transform().getChild(0).gameObject().activeSelf());

  // Root order must follow the file, as waking and updating go by it.
  const auto roots = SceneRegistry::rootObjects(SceneRegistry::activeScene());
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name(), "Root");
  EXPECT_EQ(roots[1]->name(), "Second");
}

TEST_F(ReaderTest, ResolvesReferencesToObjectsDefinedLaterBeforeAnyAwake) {
  // A refers to B, which stands later in the file, and B refers back to A, so no order of reading
  // could resolve both on the way. References can be linked only once the objects of the whole
  // file exist. A path after the id walks down the children by name.
  write("scenes/Refs.scene.json", R"([
    {"id": "a", "name": "A", "components": [{"type": "Holder", "label": "a",
      "peer": "#b", "target": "#b/Arm/Hand", "other": "#b/Arm", "points": ["#a", "#b/Arm", null]}]},
    {"id": "b", "name": "B", "components": [{"type": "Holder", "label": "b", "peer": "#a"}],
     "children": [{"name": "Arm", "children": [{"name": "Hand"}]}]}
  ])");
  ASSERT_TRUE(SceneManager::loadScene("Refs"));

  GameObject& a = *findNamed("A");
  GameObject& b = *findNamed("B");
  Holder& ha = *a.getComponent<Holder>();
  Holder& hb = *b.getComponent<Holder>();
  // The same kind of reference text gives what the field asks for: the Holder on the object for
  // peer, its Transform for target, and the GameObject itself for other.
  EXPECT_EQ(ha.peer.get(), &hb);
  EXPECT_EQ(hb.peer.get(), &ha);
  EXPECT_EQ(ha.target.get(), b.transform().find("Arm/Hand"));
  EXPECT_EQ(ha.other.get(), &b.transform().find("Arm")->gameObject());
  ASSERT_EQ(ha.points.size(), 3u);
  EXPECT_EQ(ha.points[0].get(), &a.transform());
  EXPECT_EQ(ha.points[1].get(), b.transform().find("Arm"));
  // A null in a list stays as an empty entry and is not dropped, so the positions of the others
  // still match the file.
  EXPECT_TRUE(ha.points[2].empty());
  // One of the two must wake first, so both flags can be true only if linking was finished for the
  // whole scene before the first awake.
  EXPECT_TRUE(ha.peerAliveAtAwake);
  EXPECT_TRUE(hb.peerAliveAtAwake);
}

TEST_F(ReaderTest, UiNodesGetRectTransformsPlacedInTheirParents) {
  write("scenes/Ui.scene.json", R"([
    {"name": "Canvas", "rect": {"size": [1080, 1920]},
     "children": [{"name": "Pause", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                             "pos": [-10, -20], "size": [200, 80]}},
                  {"name": "Bar", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "size": [-40, 30]}}]}
  ])");
  ASSERT_TRUE(SceneManager::loadScene("Ui"));
  // transform() returns the base class, so the cast tells whether the node really got a
  // RectTransform from its rect member.
  auto* canvas = dynamic_cast<RectTransform*>(&findNamed("Canvas")->transform());
  auto* pause = dynamic_cast<RectTransform*>(&findNamed("Pause")->transform());
  auto* bar = dynamic_cast<RectTransform*>(&findNamed("Bar")->transform());
  ASSERT_TRUE(canvas && pause && bar);
  EXPECT_EQ(canvas->rect().width, 1080.0f);
  // Top-right anchor of a 1080 x 1920 rectangle centred on its pivot: (540, 960).
  EXPECT_EQ(pause->anchoredPosition(), Vector2(-10, -20));
  // The anchor is the canvas corner, (1080 / 2, 1920 / 2) = (540, 960). Adding pos (-10, -20)
  // gives (530, 940), and the pivot (1, 1) makes that the node's own top-right corner.
  expectNear(pause->localPosition(), {530, 940, 0});
  EXPECT_EQ(pause->rect().width, 200.0f);
  // Stretched along the bottom edge, 20 short on each side.
  EXPECT_EQ(bar->rect().width, 1040.0f);
  // Both vertical anchors are 0, so nothing stretches in height and the size's 30 is the height
  // itself. In width the anchors span the parent, which gives 1080 - 40 = 1040.
  EXPECT_EQ(bar->rect().height, 30.0f);
  // The anchors' middle lies at the centre of the bottom edge, (0, -960), and without a pos the
  // pivot stays right there.
  expectNear(bar->localPosition(), {0, -960, 0});
  EXPECT_EQ(dynamic_cast<RectTransform*>(&findNamed("Canvas")->transform()), canvas);
}

TEST_F(ReaderTest, TemplateInstancesOverrideUiRectanglesThroughSet) {
  // Title is anchored to both sides of the panel, so its width depends on the width of the root:
  // size x is added to the parent's width.
  write("prefabs/Panel.prefab.json", R"({"name": "Panel", "rect": {"size": [400, 300]},
    "children": [{"name": "Title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                            "pos": [0, -10], "size": [-20, 50]}}]})");
  // The part of a set key before the dot is the path to a child, and an empty path, as in ".rect",
  // means the root of the instance. Here the child's rectangle stands ahead of the root's, and
  // both must still take effect.
  write("scenes/Panels.scene.json", R"([
    {"prefab": "Panel", "name": "Plain"},
    {"prefab": "Panel", "name": "Moved", "set": {"Title.rect": {"pos": [5, -30], "size": [-40, 60]},
                                                  ".rect": {"size": [600, 300]}}}
  ])");
  ASSERT_TRUE(SceneManager::loadScene("Panels"));
  auto* plain = dynamic_cast<RectTransform*>(findNamed("Plain")->transform().find("Title"));
  auto* moved = dynamic_cast<RectTransform*>(findNamed("Moved")->transform().find("Title"));
  ASSERT_TRUE(plain && moved);
  EXPECT_EQ(plain->anchoredPosition(), Vector2(0, -10));
  // The template's own numbers: 400 wide less 20 makes 380.
  EXPECT_EQ(plain->rect().width, 380.0f);
  EXPECT_EQ(moved->anchoredPosition(), Vector2(5, -30));
  EXPECT_EQ(moved->sizeDelta(), Vector2(-40, 60));
  EXPECT_EQ(moved->anchorMin(), Vector2(0, 1)) << "members not set keep the template's values";
  EXPECT_EQ(moved->pivot(), Vector2(0.5f, 1));
  // 600 from the new root size less 40 from the new title size. A width of 360 would mean that the
  // root kept the template's 400.
  EXPECT_EQ(moved->rect().width, 560.0f) << "the root's own rect was set too";

  // The key Title.rect is split at its dot for the error path, so the message leads to the wrong
  // member inside the rectangle and not just to the key.
  write("scenes/Bad.scene.json",
        R"([{"prefab": "Panel", "set": {"Title.rect": {"pos": [0, 0], "anchor": 1}}}])");
  EXPECT_FALSE(SceneManager::loadScene("Bad"));
  EXPECT_TRUE(log().contains("/0/set/Title/rect/anchor: unknown member of rect"))
      << log().lines().back().text;
}

// Provides a template with a component on the root and another on a child, and a reference from
// the root down to a grandchild. The id "self" is used only by that reference, so that clones can
// be checked for pointing into themselves and not back at the template.
class ShooterTemplate : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    write("prefabs/Shooter.prefab.json", R"({"id": "self", "name": "ShooterRoot",
      "components": [{"type": "Holder", "label": "body", "target": "#self/Gun/RopeEnd"}],
      "children": [{"name": "Gun", "components": [{"type": "Holder", "label": "gun", "count": 1}],
                    "children": [{"name": "RopeEnd", "transform": {"pos": [0, 1, 0]}}]}]})");
  }
};

TEST_F(ShooterTemplate, InstancesAreClonesWithOverridesAndOwnReferences) {
  // A set key reads as child path, then a colon and a component class if a component is meant,
  // then a dot and the member, which may go on into nested members. So Gun:Holder.settings.speed
  // is the speed within settings of the Holder on the child Gun, and :Holder.label is on the root.
  // Without a component, members of the object such as active or localPosition are meant.
  write("scenes/Level.scene.json", R"([
    {"prefab": "Shooter", "id": "s1", "transform": {"pos": [0, 0, -6]}},
    {"prefab": "Shooter", "id": "s2", "name": "Second", "layer": "UI",
     "set": {"Gun/RopeEnd.localPosition": [0, 1.2, 0.5], "Gun:Holder.count": 5,
             "Gun:Holder.settings.speed": 3, ":Holder.label": "body2", "Gun.active": false,
             "Gun:Holder.enabled": false}},
    {"name": "Watcher", "components": [{"type": "Holder", "label": "watcher",
      "target": "#s2/Gun/RopeEnd", "other": "prefab:Shooter", "peer": "#s1/Gun"}]}
  ])");
  ASSERT_TRUE(SceneManager::loadScene("Level"));

  // An instance without a name member is called after the template file, Shooter, and not after
  // the template's root, which is named ShooterRoot.
  GameObject& s1 = *findNamed("Shooter");
  GameObject& s2 = *findNamed("Second");
  expectNear(s1.transform().position(), {0, 0, -6});
  // The layer name UI stands for number 5.
  EXPECT_EQ(s2.layer(), 5);
  Holder& body1 = *s1.getComponent<Holder>();
  Holder& body2 = *s2.getComponent<Holder>();
  EXPECT_EQ(body1.label, "body");
  EXPECT_EQ(body2.label, "body2");
  // The template's internal reference points into each instance.
  EXPECT_EQ(body1.target.get(), s1.transform().find("Gun/RopeEnd"));
  EXPECT_EQ(body2.target.get(), s2.transform().find("Gun/RopeEnd"));

  Holder& gun1 = *s1.transform().find("Gun")->gameObject().getComponent<Holder>();
  Holder& gun2 = *s2.transform().find("Gun")->gameObject().getComponent<Holder>();
  EXPECT_EQ(gun1.count, 1);
  EXPECT_EQ(gun2.count, 5);
  EXPECT_TRUE(gun1.enabled());
  EXPECT_FALSE(gun2.enabled());
  // Overrides of the second instance must not reach the first one: this is still the default
  // speed.
  EXPECT_EQ(gun1.settings.speed, 1.0f);
  EXPECT_EQ(gun2.settings.speed, 3.0f);
  EXPECT_TRUE(s1.transform().find("Gun")->gameObject().activeSelf());
  EXPECT_FALSE(s2.transform().find("Gun")->gameObject().activeSelf());
  expectNear(s1.transform().find("Gun/RopeEnd")->localPosition(), {0, 1, 0});
  expectNear(s2.transform().find("Gun/RopeEnd")->localPosition(), {0, 1.2f, 0.5f});

  Holder& watcher = *findNamed("Watcher")->getComponent<Holder>();
  // Ids given to instances work like those of plain objects, and the path after them leads into
  // the cloned children.
  EXPECT_EQ(watcher.target.get(), s2.transform().find("Gun/RopeEnd"));
  EXPECT_EQ(watcher.peer.get(), &gun1);
  ASSERT_TRUE(watcher.other);
  // Unlike a prefab member, which makes an instance, a reference that begins with prefab: makes
  // nothing new and points at the dormant template.
  EXPECT_EQ(watcher.other->scene(), SceneRegistry::templatesScene) << "prefab: names the template itself";
  EXPECT_EQ(watcher.other->name(), "ShooterRoot");

  // The template is neither found nor woken; the instances are.
  for (Holder* h : findObjectsOfType<Holder>(true))
    EXPECT_NE(h->gameObject().scene(), SceneRegistry::templatesScene);
  // Two instances with a body and a gun each, and the watcher: 2 * 2 + 1 = 5. The second gun is on
  // an inactive object and is counted because of the true argument.
  EXPECT_EQ(findObjectsOfType<Holder>(true).size(), 5u);
  EXPECT_TRUE(body1.awoken());
  EXPECT_FALSE(watcher.other->getComponent<Holder>()->awoken());
}

TEST_F(ShooterTemplate, TemplateIsReadOncePerRun) {
  write("scenes/Two.scene.json", R"([{"prefab": "Shooter"}, {"prefab": "Shooter"}])");
  ASSERT_TRUE(SceneManager::loadScene("Two"));
  // A changed file is not read again: the loaded template stays.
  write("prefabs/Shooter.prefab.json", R"({"name": "Changed"})");
  // The second load replaces the first scene, so its objects are built anew, and they still come
  // from the template read the first time.
  ASSERT_TRUE(SceneManager::loadScene("Two"));
  // Two instances with two Holders each. The rewritten file has no components, so reading it again
  // would give 0.
  EXPECT_EQ(findObjectsOfType<Holder>(true).size(), 4u);
}

TEST_F(ReaderTest, AssetReferencesShareOneLoadedAsset) {
  // The reference below is the path from the asset root without the extension: asset:data/Levels
  // opens data/Levels.asset.json.
  write("data/Levels.asset.json", R"({"levels": ["", "Level01", "Level02"]})");
  write("scenes/Assets.scene.json", R"([
    {"name": "A", "components": [{"type": "Holder", "levels": "asset:data/Levels"}]},
    {"name": "B", "components": [{"type": "Holder", "levels": "asset:data/Levels"}]},
    {"name": "C", "components": [{"type": "Holder", "levels": null}]}
  ])");
  ASSERT_TRUE(SceneManager::loadScene("Assets"));
  const auto& a = findNamed("A")->getComponent<Holder>()->levels;
  ASSERT_TRUE(a);
  EXPECT_EQ(a->levels, (std::vector<std::string>{"", "Level01", "Level02"}));
  // Comparing shared pointers compares addresses, so this shows one shared object and not merely
  // two with equal content.
  EXPECT_EQ(findNamed("B")->getComponent<Holder>()->levels, a);
  EXPECT_FALSE(findNamed("C")->getComponent<Holder>()->levels);
}

TEST_F(ReaderTest, PrefixedAssetReferencesGoThroughTheirLoader) {
  std::vector<std::string> asked;
  // The text before the colon picks the loader, and the loader gets only what follows. It captures
  // the local list asked by reference, so it must not stay registered after this test; the last
  // line takes it out again.
  AssetRegistry::addLoader("list",
                           [&](std::string_view name, std::string& problem) -> std::shared_ptr<Asset> {
                             asked.emplace_back(name);
                             // A loader reports failure by returning null and filling in problem;
                             // that text must come out in the log line.
                             if (name == "none") {
                               problem = "no list called none";
                               return nullptr;
                             }
                             // Succeeds as a load but gives a plain Asset where the field wants a
                             // LevelList, so the class must be checked after the loader returns.
                             if (name == "wrong") return std::make_shared<Asset>();
                             auto list = std::make_shared<LevelList>();
                             list->levels = {std::string(name)};
                             return list;
                           });
  write("scenes/Lists.scene.json",
        R"([{"name": "A", "components": [{"type": "Holder", "levels": "list:Level07"}]}])");
  ASSERT_TRUE(SceneManager::loadScene("Lists"));
  ASSERT_TRUE(findNamed("A")->getComponent<Holder>()->levels);
  EXPECT_EQ(findNamed("A")->getComponent<Holder>()->levels->levels, (std::vector<std::string>{"Level07"}));
  // The name arrives without its prefix, and one reference asks the loader once.
  EXPECT_EQ(asked, (std::vector<std::string>{"Level07"}));

  struct Case {
    const char* reference;
    const char* problem;
  };
  // The four ways to go wrong in turn: the loader reports a failure, it returns another class, the
  // prefix has no loader, and the text has no prefix at all.
  for (const Case& c :
       {Case{"list:none", "no list called none"}, Case{"list:wrong", "not of the field's asset class"},
        Case{"sound:Shot", "no loader for \"sound:\""}, Case{"Level07", "expected null or an asset"}}) {
    log().clear();
    write("scenes/Lists.scene.json",
          std::string(R"([{"components": [{"type": "Holder", "levels": ")") + c.reference + R"("}]}])");
    EXPECT_FALSE(SceneManager::loadScene("Lists")) << c.reference;
    EXPECT_TRUE(log().contains("/0/components/0/levels")) << c.reference;
    EXPECT_TRUE(log().contains(c.problem)) << c.reference;
  }
  // Puts an empty function in place of the lambda, whose captured list ends with this test.
  AssetRegistry::addLoader("list", {});
}

// An abstract asset class and two kinds of it, named by their files.
struct Shape : Asset {
  // Pure virtual, so the reader cannot make a Shape itself and has to learn from the file which
  // derived class to create.
  virtual float area() const = 0;
};
// One of the two kinds. Its area differs from the default 1 only if side was really read into the
// derived object.
struct Square : Shape {
  float side = 1.0f;
  float area() const override { return side * side; }
  template <class V>
  void fields(V& v) {
    v("side", side);
  }
};
// The second kind, with member names that Square lacks, so that reading a file as the wrong kind
// would show up as unknown members.
struct Strip : Shape {
  float length = 1.0f;
  float width = 1.0f;
  float area() const override { return length * width; }
  template <class V>
  void fields(V& v) {
    v("length", length);
    v("width", width);
  }
};
class ShapeUser : public Component {
 public:
  // Declared as the base class; what it points to after loading depends on the type member of the
  // asset file.
  std::shared_ptr<Shape> shape;
  template <class V>
  void fields(V& v) {
    v("shape", shape);
  }
};

TEST_F(ReaderTest, AnAbstractAssetFieldTakesTheKindItsFileNames) {
  ComponentRegistry::add<ShapeUser>("ShapeUser");
  // Links each concrete class to the base under which fields ask for it. Names outside this list
  // are refused, even those of other known asset classes such as LevelList.
  AssetRegistry::addKind<Shape, Square>();
  AssetRegistry::addKind<Shape, Strip>();
  write("shapes/Big.asset.json", R"({"type": "Square", "side": 3})");
  write("shapes/Long.asset.json", R"({"type": "Strip", "length": 4, "width": 0.5})");
  write("scenes/Shapes.scene.json", R"([
    {"name": "A", "components": [{"type": "ShapeUser", "shape": "asset:shapes/Big"}]},
    {"name": "B", "components": [{"type": "ShapeUser", "shape": "asset:shapes/Long"}]},
    {"name": "C", "components": [{"type": "ShapeUser", "shape": "asset:shapes/Big"}]}
  ])");
  ASSERT_TRUE(SceneManager::loadScene("Shapes"));
  const auto& a = findNamed("A")->getComponent<ShapeUser>()->shape;
  const auto& b = findNamed("B")->getComponent<ShapeUser>()->shape;
  ASSERT_TRUE(a && b);
  EXPECT_NE(dynamic_cast<const Square*>(a.get()), nullptr);
  // The side of 3 from the file gives 3 * 3 = 9, and for the strip 4 * 0.5 = 2.
  EXPECT_EQ(a->area(), 9.0f);
  EXPECT_NE(dynamic_cast<const Strip*>(b.get()), nullptr);
  EXPECT_EQ(b->area(), 2.0f);
  EXPECT_EQ(findNamed("C")->getComponent<ShapeUser>()->shape, a) << "one file, one asset";

  struct Case {
    const char* what;
    const char* file;
    std::vector<const char*> problem;
  };
  // Each row needs several fragments because the message joins the place in the asset file with
  // the reason. An array as the whole file has no type member to read, so it ends in the same
  // complaint as a missing type.
  const Case cases[] = {
      {"no type", R"({"side": 2})", {"/type", "expected the name of a kind of Shape"}},
      {"a type that is no kind", R"({"type": "LevelList"})", {"\"LevelList\" is no kind of Shape"}},
      {"a member the kind lacks", R"({"type": "Square", "width": 2})", {"/width", "unknown member"}},
      {"not an object", R"([1])", {"expected the name of a kind of Shape"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    log().clear();
    // Numbered names give each case a file of its own, so no case can meet an asset loaded under
    // the same name before.
    const std::string name = "shapes/Bad" + std::to_string(n++);
    write(name + ".asset.json", c.file);
    write("scenes/Bad.scene.json",
          R"([{"components": [{"type": "ShapeUser", "shape": "asset:)" + name + R"("}]}])");
    EXPECT_FALSE(SceneManager::loadScene("Bad")) << c.what;
    // The line must also lead to the member of the scene that asked for the asset, not just to the
    // fault inside the asset file.
    EXPECT_TRUE(log().contains("/0/components/0/shape")) << c.what;
    for (const char* part : c.problem) EXPECT_TRUE(log().contains(part)) << c.what << ": " << part;
  }

  // A field of a concrete class still takes its own class only.
  log().clear();
  // The file was loaded above as a Square. Handing that object to a field of type LevelList would
  // be a wrong cast, so the reader has to compare classes before it shares a loaded asset.
  write("scenes/Bad.scene.json", R"([{"components": [{"type": "Holder", "levels": "asset:shapes/Big"}]}])");
  EXPECT_FALSE(SceneManager::loadScene("Bad"));
  EXPECT_TRUE(log().contains("already loaded as another asset class"));
}

// Each bad file fails the load with one error naming the file and the member;
// the old scene stays as it was and nothing of the new one is left or woken.
TEST_F(ReaderTest, BadFilesFailCleanlyNamingFileAndMember) {
  struct Case {
    const char* what;
    const char* scene;                  // text of scenes/Bad.scene.json; null: no such file
    const char* prefab;                 // text of prefabs/Part.prefab.json, if any
    // Each fragment must be found in the single error line. Those with slashes are paths to the
    // member: /0/components/0/cuont is member cuont of the first component of the first object.
    std::vector<const char*> expected;  // in the error line
  };
  // Misspelled keys in these texts are the point of their rows. The last row has valid objects
  // with a component and a child ahead of the fault, so the load has something to take back; other
  // rows fail in the parser, while reading values, or while linking references.
  const std::vector<Case> cases = {
      {"missing file", nullptr, nullptr, {"scenes/Bad.scene.json", "file not found"}},
      {"malformed JSON",
       R"([{"name": "A",}])",
       nullptr,
       {"scenes/Bad.scene.json", "malformed JSON", "line 1"}},
      {"not a list", R"({"name": "A"})", nullptr, {"scenes/Bad.scene.json", "array"}},
      {"unknown node member",
       R"([{"nmae": "A"}])",
       nullptr,
       {"scenes/Bad.scene.json", "/0/nmae", "unknown member"}},
      {"unknown component member",
       R"([{"components": [{"type": "Holder", "cuont": 1}]}])",
       nullptr,
       {"scenes/Bad.scene.json", "/0/components/0/cuont", "unknown member of Holder"}},
      {"unknown nested member",
       R"([{"components": [{"type": "Holder", "settings": {"sped": 1}}]}])",
       nullptr,
       {"/0/components/0/settings/sped", "unknown member"}},
      {"unknown member in list element",
       R"([{"components": [{"type": "Holder", "stages": [{}, {"x": 1}]}]}])",
       nullptr,
       {"/0/components/0/stages/1/x", "unknown member"}},
      {"unknown transform member",
       R"([{"transform": {"position": [0, 0, 0]}}])",
       nullptr,
       {"/0/transform/position", "unknown member"}},
      {"transform as a component",
       R"([{"components": [{"type": "Transform"}]}])",
       nullptr,
       {"/0/components/0/type", "Transform"}},
      {"unknown component type",
       R"([{"components": [{"type": "Holdr"}]}])",
       nullptr,
       {"/0/components/0/type", "Holdr"}},
      {"string for int",
       R"([{"components": [{"type": "Holder", "count": "3"}]}])",
       nullptr,
       {"/0/components/0/count", "expected an integer, got a string"}},
      {"fraction for int",
       R"([{"components": [{"type": "Holder", "count": 1.5}]}])",
       nullptr,
       {"/0/components/0/count", "expected an integer"}},
      {"int out of range",
       R"([{"components": [{"type": "Holder", "count": 3000000000}]}])",
       nullptr,
       {"/0/components/0/count", "32-bit"}},
      {"float out of range",
       R"([{"components": [{"type": "Holder", "ratio": 1e39}]}])",
       nullptr,
       {"/0/components/0/ratio", "float range"}},
      {"number beyond the double range",
       R"([{"components": [{"type": "Holder", "ratio": 1e400}]}])",
       nullptr,
       {"scenes/Bad.scene.json", "malformed JSON", "number overflow", "line 1"}},
      {"template with a number beyond the double range",
       R"([{"prefab": "Part"}])",
       R"({"transform": {"pos": [-1e400, 0, 0]}})",
       {"/0/prefab", "prefabs/Part.prefab.json", "number overflow"}},
      {"bool as number",
       R"([{"components": [{"type": "Holder", "flag": 1}]}])",
       nullptr,
       {"/0/components/0/flag", "true or false"}},
      {"short vector",
       R"([{"components": [{"type": "Holder", "offset": [1, 2]}]}])",
       nullptr,
       {"/0/components/0/offset", "3 numbers"}},
      {"vector of strings",
       R"([{"transform": {"pos": ["1", 2, 3]}}])",
       nullptr,
       {"/0/transform/pos", "element 0"}},
      {"unknown enum name",
       R"([{"components": [{"type": "Holder", "mode": "Medium"}]}])",
       nullptr,
       {"/0/components/0/mode", "\"Medium\" is not one of Off, Slow, Fast"}},
      {"wrong element type",
       R"([{"components": [{"type": "Holder", "stages": [{"speed": "x"}]}]}])",
       nullptr,
       {"/0/components/0/stages/0/speed", "expected a number"}},
      {"object for list",
       R"([{"components": [{"type": "Holder", "stages": {}}]}])",
       nullptr,
       {"/0/components/0/stages", "expected an array"}},
      {"reference not a reference",
       R"([{"components": [{"type": "Holder", "target": "a"}]}])",
       nullptr,
       {"/0/components/0/target", "expected null or a reference"}},
      {"reference to unknown id",
       R"([{"components": [{"type": "Holder", "target": "#nobody"}]}])",
       nullptr,
       {"/0/components/0/target", "no object has the id \"nobody\""}},
      {"reference to unknown child",
       R"([{"id": "a", "components": [{"type": "Holder", "target": "#a/Arm"}]}])",
       nullptr,
       {"/0/components/0/target", "has no child \"Arm\""}},
      {"reference to object without the class",
       R"([{"id": "a", "components": [{"type": "Holder", "peer": "#b"}]},
         {"id": "b"}])",
       nullptr,
       {"/0/components/0/peer", "\"#b\" has no Holder"}},
      {"reference in list",
       R"([{"components": [{"type": "Holder", "points": [null, "#x"]}]}])",
       nullptr,
       {"/0/components/0/points/1", "no object has the id \"x\""}},
      {"duplicate id", R"([{"id": "a"}, {"id": "a"}])", nullptr, {"/1/id", "used twice"}},
      {"unknown layer", R"([{"layer": "Nowhere"}])", nullptr, {"/0/layer", "Nowhere"}},
      {"unknown tag", R"([{"tag": "Nobody"}])", nullptr, {"/0/tag", "project's tags"}},
      {"unknown rect member",
       R"([{"rect": {"anchor": [0, 0]}}])",
       nullptr,
       {"/0/rect/anchor", "unknown member"}},
      {"rect on a plain template",
       R"([{"prefab": "Part", "rect": {"pos": [0, 0]}}])",
       R"({"name": "P"})",
       {"/0/rect", "not a UI object"}},
      {"disabling a plain component",
       R"([{"components": [{"type": "Marker", "enabled": false}]}])",
       nullptr,
       {"/0/components/0/enabled", "cannot be disabled"}},
      {"missing asset",
       R"([{"components": [{"type": "Holder", "levels": "asset:none/Levels"}]}])",
       nullptr,
       {"/0/components/0/levels", "none/Levels.asset.json", "file not found"}},
      {"missing template",
       R"([{"prefab": "Ghost"}])",
       nullptr,
       {"scenes/Bad.scene.json", "/0/prefab", "prefabs/Ghost.prefab.json", "file not found"}},
      {"missing template by reference",
       R"([{"components": [{"type": "Holder", "other": "prefab:Ghost"}]}])",
       nullptr,
       {"/0/components/0/other", "prefabs/Ghost.prefab.json"}},
      {"bad template",
       R"([{"prefab": "Part"}])",
       R"({"components": [{"type": "Holder", "x": 1}]})",
       {"/0/prefab", "prefabs/Part.prefab.json", "/components/0/x", "unknown member"}},
      {"malformed template",
       R"([{"prefab": "Part"}])",
       R"({"name": )",
       {"prefabs/Part.prefab.json", "malformed JSON"}},
      {"template that contains itself",
       R"([{"prefab": "Part"}])",
       R"({"children": [{"prefab": "Part"}]})",
       {"prefabs/Part.prefab.json", "contains itself"}},
      {"template that names itself",
       R"([{"prefab": "Part"}])",
       R"({"components": [{"type": "Holder", "other": "prefab:Part"}]})",
       {"prefabs/Part.prefab.json", "contains itself"}},
      {"unknown instance member",
       R"([{"prefab": "Part", "components": []}])",
       R"({"name": "P"})",
       {"/0/components", "unknown member of a template instance"}},
      {"override of unknown child",
       R"([{"prefab": "Part", "set": {"Nope.localPosition": [0, 0, 0]}}])",
       R"({"name": "P"})",
       {"/0/set/Nope.localPosition", "no child \"Nope\""}},
      {"override of unknown member",
       R"([{"prefab": "Part", "set": {".position": [0, 0, 0]}}])",
       R"({"name": "P"})",
       {"/0/set", "position", "unknown member"}},
      {"override of missing component",
       R"([{"prefab": "Part", "set": {":Holder.count": 1}}])",
       R"({"name": "P"})",
       {"/0/set/:Holder.count", "has no Holder"}},
      {"override of unknown field",
       R"([{"prefab": "Part", "set": {":Holder.cuont": 1}}])",
       R"({"name": "P", "components": [{"type": "Holder"}]})",
       {"/0/set/:Holder/cuont", "unknown member of Holder"}},
      {"override of wrong type",
       R"([{"prefab": "Part", "set": {":Holder.settings.speed": true}}])",
       R"({"name": "P", "components": [{"type": "Holder"}]})",
       {"/0/set/:Holder/settings/speed", "expected a number"}},
      {"error after good objects",
       R"([{"name": "Ok", "components": [{"type": "Holder", "label": "new"}], "children": [{"name": "Kid"}]},
           {"id": 3}])",
       nullptr,
       {"/1/id", "expected a name"}},
  };

  // Registered so that the row with a Transform in the component list names a known class. It then
  // has to be refused for being a transform and not for being unknown.
  ComponentRegistry::add<Transform>("Transform");
  write("scenes/Old.scene.json",
        R"([{"name": "OldObject", "components": [{"type": "Holder", "label": "old"}]}])");
  ASSERT_TRUE(SceneManager::loadScene("Old"));
  // Lets the old object start now, so that the frame at the end of the test shows an update and
  // nothing else.
  frames(1);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases share these two file names. A row with a null scene needs the file to be absent, and a
    // row without a template must not find that of the row before. Removing a file that is not
    // there is no error.
    std::filesystem::remove(assets.path() / "scenes/Bad.scene.json");
    std::filesystem::remove(assets.path() / "prefabs/Part.prefab.json");
    if (c.scene != nullptr) write("scenes/Bad.scene.json", c.scene);
    if (c.prefab != nullptr) write("prefabs/Part.prefab.json", c.prefab);
    Resources::resetForTests();  // templates are read once per run
    calls().clear();
    log().clear();

    EXPECT_FALSE(SceneManager::loadScene("Bad"));
    // Asserted because the first line is taken by reference just below; one line in total also
    // means that a fault in a template is not logged a second time for the scene.
    ASSERT_EQ(log().lines().size(), 1u);
    const base::LogLine& line = log().lines()[0];
    EXPECT_EQ(line.level, base::LogLevel::Error);
    EXPECT_NE(line.text.find("Scene \"Bad\" not loaded"), std::string::npos) << line.text;
    for (const char* part : c.expected) EXPECT_NE(line.text.find(part), std::string::npos) << line.text;

    EXPECT_EQ(SceneManager::activeScene().name, "Old");
    // Asks for inactive objects as well, so a half built object of the failed scene would be
    // counted here.
    const auto objects = findObjectsOfType<Transform>(true);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->gameObject().name(), "OldObject");
    EXPECT_TRUE(calls().empty()) << "no script of the failed scene ran, the old one was not destroyed";
  }

  // The old scene runs on, and the next good load replaces it.
  frames(1);
  // Neither a second awake nor a start appears, so the failed loads did not put the old object
  // through its start-up again.
  EXPECT_EQ(calls(), (std::vector<std::string>{"old:update"}));
  write("scenes/Good.scene.json", R"([{"name": "New"}])");
  ASSERT_TRUE(SceneManager::loadScene("Good"));
  EXPECT_EQ(findNamed("OldObject"), nullptr);
  EXPECT_NE(findNamed("New"), nullptr);
}

// An asset that names another asset and a template.
struct Link : Asset {
  // A link to its own class is what lets the files below form loops: an asset can name itself or
  // one that leads back to it.
  std::shared_ptr<Link> next;
  // Holds a template, so a loop can also run from an asset into a template and back through
  // LinkUser.
  Ref<GameObject> part;
  template <class V>
  void fields(V& v) {
    v("next", next);
    v("part", part);
  }
};

class LinkUser : public Component {
 public:
  // The way into a loop from a scene, and from a template back to an asset.
  std::shared_ptr<Link> link;
  template <class V>
  void fields(V& v) {
    v("link", link);
  }
};

// Adds the two linking classes to the known types, so that the loop cases get as far as following
// references instead of failing on an unknown class.
class LimitsTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    AssetRegistry::add<Link>();
    ComponentRegistry::add<LinkUser>("LinkUser");
  }
};

// Reserves the full length first, as the texts built here run to hundreds of thousands of pieces.
// Zero times gives an empty string.
std::string repeat(std::string_view text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

// `levels` objects, each the only child of the one before; the last is `innermost`.
std::string chain(std::size_t levels, std::string_view innermost = R"({"name": "Leaf"})") {
  // Opens levels - 1 wrappers, puts the innermost object in and closes them again, so chain(1) is
  // the innermost object alone and chain(3) has two objects around it. levels must be at least 1:
  // it is unsigned, and 0 would wrap to a huge count.
  return repeat(R"({"children": [)", levels - 1) + std::string(innermost) + repeat("]}", levels - 1);
}

// What would recurse until the stack overflows or grow without bound fails
// the load with one error naming the file, and leaves nothing behind.
TEST_F(LimitsTest, LoadsBeyondTheReadersLimitsFailCleanly) {
  using Files = std::vector<std::pair<std::string, std::string>>;
  // Carries a Holder so that the override cases reach an existing component and fail for their
  // depth alone.
  const std::string part = R"({"name": "P", "components": [{"type": "Holder"}]})";
  // T0 instances T1 ten times, T1 instances T2 ten times, ...: 111,111 objects from 6 small files.
  Files multiplying = {{"prefabs/T5.prefab.json", R"({"name": "Leaf"})"}};
  // Writes T0 to T4, each with ten children that are instances of the next one. The sum is 1 + 10
  // + 100 + 1,000 + 10,000 + 100,000 = 111,111, just over the limit of 100,000 objects, though no
  // file is large or deeply nested.
  for (int k = 0; k < 5; ++k) {
    std::string children;
    for (int i = 0; i < 10; ++i)
      children += std::string(i == 0 ? "" : ", ") + R"({"prefab": "T)" + std::to_string(k + 1) + "\"}";
    multiplying.push_back(
        {"prefabs/T" + std::to_string(k) + ".prefab.json", R"({"children": [)" + children + "]}"});
  }
  // C0 names C1, ..., C63 names C64: the 65th file read one inside another is C63.
  Files longChain = {{"prefabs/C64.prefab.json", R"({"name": "End"})"}};
  // Each template names the next by a reference and not as a child, so reading nests while the
  // hierarchy stays flat. The scene is the first open file and C0 the second, so C63 is the 65th,
  // and the error is met at the member of C62 that names it.
  for (int k = 0; k < 64; ++k) {
    longChain.push_back(
        {"prefabs/C" + std::to_string(k) + ".prefab.json",
         R"({"components": [{"type": "Holder", "other": "prefab:C)" + std::to_string(k + 1) + "\"}]}"});
  }
  struct Case {
    std::string what;
    Files files;
    std::string scene;
    std::vector<std::string> expected;  // in the error line
  };
  // Sizes are picked so that the intended limit is met first. Each wrapper adds an object and an
  // array to the JSON, so chain(201) nests 402 levels, passes the parser's 512 and fails on the
  // 200 objects allowed. For Tall, 51 wrappers and its own 150 levels make 201. The long override
  // path is a single flat key in the file, but its 600 parts would each become a nested level.
  const std::vector<Case> cases = {
      {"children nested far too deep",
       {},
       "[" + chain(100000) + "]",
       {"malformed JSON", "deeper than 512 levels"}},
      {"children nested deeper than the hierarchy limit",
       {},
       "[" + chain(201) + "]",
       {"/0" + repeat("/children/0", 200), "objects nest deeper than 200 levels"}},
      {"template instanced too deep",
       {{"prefabs/Tall.prefab.json", chain(150)}},
       "[" + chain(52, R"({"prefab": "Tall"})") + "]",
       {repeat("/children/0", 51) + "/prefab", "would nest deeper than 200 levels"}},
      {"override value nested far too deep",
       {{"prefabs/Part.prefab.json", part}},
       R"([{"prefab": "Part", "set": {":Holder.settings": )" + repeat("[", 200000) + repeat("]", 200000) +
           "}}]",
       {"malformed JSON", "deeper than 512 levels"}},
      {"override path nested too deep",
       {{"prefabs/Part.prefab.json", part}},
       R"([{"prefab": "Part", "set": {":Holder.settings)" + repeat(".a", 600) + R"(": 1}}])",
       {"/0/set/", "nests deeper than 512 levels"}},
      {"templates that multiply",
       multiplying,
       R"([{"prefab": "T0"}])",
       {"prefabs/T0.prefab.json", "more than 100000 objects"}},
      {"templates read one inside another too deep",
       longChain,
       R"([{"components": [{"type": "Holder", "other": "prefab:C0"}]}])",
       {"prefabs/C62.prefab.json: /components/0/other",
        "prefabs/C63.prefab.json: files are read one inside another more than 64 deep"}},
      {"asset that names itself",
       {{"loops/Self.asset.json", R"({"next": "asset:loops/Self"})"}},
       R"([{"components": [{"type": "LinkUser", "link": "asset:loops/Self"}]}])",
       {"/0/components/0/link", "loops/Self.asset.json: the asset refers to itself"}},
      {"assets that name each other",
       {{"loops/A.asset.json", R"({"next": "asset:loops/B"})"},
        {"loops/B.asset.json", R"({"next": "asset:loops/A"})"}},
       R"([{"components": [{"type": "LinkUser", "link": "asset:loops/A"}]}])",
       {"loops/B.asset.json: /next", "loops/A.asset.json: the asset refers to itself"}},
      {"asset and template that name each other",
       {{"loops/C.asset.json", R"({"part": "prefab:Loop"})"},
        {"prefabs/Loop.prefab.json", R"({"components": [{"type": "LinkUser", "link": "asset:loops/C"}]})"}},
       R"([{"components": [{"type": "LinkUser", "link": "asset:loops/C"}]}])",
       {"prefabs/Loop.prefab.json: /components/0/link", "loops/C.asset.json: the asset refers to itself"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Whole folders go, since the cases write different sets of files; remove_all accepts a folder
    // that does not exist.
    for (const char* folder : {"scenes", "prefabs", "loops"})
      std::filesystem::remove_all(assets.path() / folder);
    for (const auto& [file, text] : c.files) write(file, text);
    write("scenes/Bad.scene.json", c.scene);
    write("scenes/Empty.scene.json", "[]");
    // Replaces whatever is loaded with a scene without objects. As a failed load keeps the old
    // scene, the check at the end of the loop can then expect no Transform at all.
    ASSERT_TRUE(SceneManager::loadScene("Empty"));
    // Drops the loaded templates, because cases reuse file names such as Part, and a template is
    // read only once otherwise.
    Resources::resetForTests();
    log().clear();

    EXPECT_FALSE(SceneManager::loadScene("Bad"));
    // Expected and not asserted, so the other cases still run; the line below therefore has to
    // allow for an empty log.
    EXPECT_EQ(log().lines().size(), 1u);
    const std::string line = log().lines().empty() ? "" : log().lines()[0].text;
    EXPECT_NE(line.find("Scene \"Bad\" not loaded: scenes/Bad.scene.json: "), std::string::npos)
        << line.substr(0, 300);
    // The printed text is cut to 300 characters because some paths repeat /children/0 up to 200
    // times, while the search itself uses the whole line.
    for (const std::string& part : c.expected)
      EXPECT_NE(line.find(part), std::string::npos) << line.substr(0, 300);
    EXPECT_TRUE(findObjectsOfType<Transform>(true).empty());
  }
}

// Counts the object itself, so a root has depth 1, which is how the limit of 200 levels counts
// too.
std::size_t depthOf(const Transform& transform) {
  std::size_t depth = 1;
  for (const Transform* t = &transform; t->parent() != nullptr; t = t->parent()) ++depth;
  return depth;
}

TEST_F(LimitsTest, HierarchiesUpToTheDepthLimitLoad) {
  write("prefabs/Tall.prefab.json", chain(150, R"({"name": "TallLeaf"})"));
  // Both branches end exactly at the limit: 200 levels written out in the scene, and 50 wrappers
  // with a template of 150 levels inside. One level more in either is what the test before this
  // one expects to fail.
  write("scenes/Deep.scene.json", "[" + chain(200) + ", " + chain(51, R"({"prefab": "Tall"})") + "]");
  ASSERT_TRUE(SceneManager::loadScene("Deep"));
  EXPECT_EQ(depthOf(findNamed("Leaf")->transform()), 200u);
  // The inner name differs from Leaf so that the two deepest objects can be told apart in the same
  // scene.
  EXPECT_EQ(depthOf(findNamed("TallLeaf")->transform()), 200u);
}

// A NUL would end the file name the system sees early: "prefab:Cut\u0000"
// would open prefabs/Cut, a file of another kind.
TEST_F(ReaderTest, ReferencesWithANulCharacterAreRefused) {
  // Both files hold content that would load well, so a name cut short at the NUL would let the
  // load succeed and the test fail.
  write("prefabs/Cut", R"({"name": "Cut"})");
  write("Cut", R"({"levels": ["x"]})");
  // In a raw string the escape stays as six plain characters, so the text has no real NUL for
  // const char* to stop at. The JSON parser turns it into one, and only then does the name contain
  // it.
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"prefab": "Cut\u0000"}])", "/0/prefab: a template name may not contain a NUL character"},
      {R"([{"components": [{"type": "Holder", "other": "prefab:Cut\u0000"}]}])",
       "/0/components/0/other: a reference may not contain a NUL character"},
      {R"([{"components": [{"type": "Holder", "levels": "asset:Cut\u0000"}]}])",
       "/0/components/0/levels: a reference may not contain a NUL character"},
  };
  for (const auto& [scene, problem] : cases) {
    write("scenes/Bad.scene.json", scene);
    log().clear();
    EXPECT_FALSE(SceneManager::loadScene("Bad")) << scene;
    // The message is checked as well, because a missing file would make the load fail too.
    EXPECT_TRUE(log().contains(problem)) << scene;
    EXPECT_TRUE(findObjectsOfType<Transform>(true).empty()) << scene;
  }
}

}  // namespace
}  // namespace plat::test
