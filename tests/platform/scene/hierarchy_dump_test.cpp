/*
 * Checks the JSON that dumpHierarchy() writes for a loaded object and its children. One test
 * compares a dump with a fully written-out expectation; the other loads a dump as a new scene,
 * dumps that again and compares the two. Scenes are written as files and loaded through
 * SceneManager, so both directions of the format are exercised together.
 */
#include "platform/scene/hierarchy_dump.hpp"

#include <gtest/gtest.h>

#include "platform/io/json.hpp"
#include "tests/platform/scene/scene_test_fixture.hpp"

namespace plat::test {
namespace {

using DumpTest = SceneTest;

TEST_F(DumpTest, WritesTheSceneFormWithEveryDeclaredField) {
  // The scene refers to this prefab, so it is written before the scene is loaded.
  write("prefabs/Coin.prefab.json", R"({"name": "Coin"})");
  write("scenes/D.scene.json", R"([
    {"id": "r", "name": "Root", "tag": "Player", "transform": {"pos": [1, 0.2, 0]},
     "components": [{"type": "Holder", "enabled": false, "label": "root", "ratio": 0.1, "mode": "Off",
                     "settings": {"steps": [2]}, "stages": [{"speed": 0.5}],
                     "target": "#r/Arm", "other": "prefab:Coin", "peer": "#o", "points": ["#r", null]}],
     "children": [{"name": "Arm", "active": false, "transform": {"scale": [1, 2, 1]}}]},
    {"id": "o", "name": "Outside", "components": [{"type": "Holder", "label": "outside"}]}
  ])");
  ASSERT_TRUE(SceneManager::loadScene("D"));

  // Fields the scene left out appear with their defaults, such as count 3, or the empty steps in
  // the stage. The peer lies outside the dumped tree, so it is written as a description in angle
  // brackets and not as "#o".
  const Json expected = Json::parse(R"({
    "id": "r", "name": "Root", "layer": "Default", "tag": "Player", "active": true,
    "transform": {"pos": [1, 0.2, 0], "euler": [0, 0, 0], "scale": [1, 1, 1]},
    "components": [{"type": "Holder", "enabled": false,
      "count": 3, "big": 0, "ratio": 0.1, "precise": 0.0, "flag": false, "label": "root",
      "size": [0, 0], "offset": [0, 0, 0], "turn": [0, 0, 0, 1], "tint": [1, 1, 1, 1], "mode": "Off",
      "settings": {"speed": 1, "steps": [2]}, "stages": [{"speed": 0.5, "steps": []}],
      "target": "#r/Arm", "other": "prefab:Coin", "peer": "<Outside (Holder)>", "points": ["#r", null],
      "levels": null}],
    "children": [{"name": "Arm", "layer": "Default", "tag": "Untagged", "active": false,
      "transform": {"pos": [0, 0, 0], "euler": [0, 0, 0], "scale": [1, 2, 1]},
      "components": [], "children": []}]
  })");
  // The second argument is the id written for the dumped root and the start of references into its
  // tree, such as "#r/Arm".
  const Json dump = dumpHierarchy(*findNamed("Root"), "r");
  EXPECT_EQ(dump, expected) << dumpIndented(dump);
}

TEST_F(DumpTest, ADumpReadsBackToTheSameHierarchy) {
  // Several values sit at the edge of their type: 3.4028235e+38 is the largest float, 1e-45 reads
  // as the smallest one above zero, and 1234567890123 needs more than 32 bits.
  write("scenes/Orig.scene.json", R"([
    {"id": "a", "name": "A", "layer": "UI",
     "transform": {"pos": [1, 2, 3], "euler": [10, 20, 30], "scale": [0.5, 1, 2]},
     "components": [{"type": "Holder", "label": "a", "count": -4, "big": 1234567890123, "offset": [0.1, 0.2, 0.3],
                     "ratio": -3.4028235e+38, "size": [3.4028235e+38, 1e-45],
                     "turn": [0.5, 0.5, 0.5, 0.5], "tint": [0.1, 0.2, 0.3, 0.4], "mode": "Fast",
                     "stages": [{"speed": 3, "steps": [1, 2]}], "target": "#a/B/C", "peer": "#a/B",
                     "points": ["#a/B/C", "#a"]}],
     "children": [{"name": "B", "components": [{"type": "Holder", "label": "b", "flag": true}, {"type": "Marker"}],
                   "children": [{"name": "C", "active": false}]}]}
  ])");
  ASSERT_TRUE(SceneManager::loadScene("Orig"));
  const Json first = dumpHierarchy(*findNamed("A"), "a");

  // A scene file is a list of root objects, so the single dump is wrapped in an array.
  write("scenes/Copy.scene.json", dumpCompact(Json::array({first})));
  ASSERT_TRUE(SceneManager::loadScene("Copy"));
  // The same id as in the first dump is passed, otherwise the references would differ in their
  // text.
  Json second = dumpHierarchy(*findNamed("A"), "a");
  // Euler angles go through a quaternion each way: equal up to rounding.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(second["transform"]["euler"][i].get<double>(), first["transform"]["euler"][i].get<double>(),
                1e-4);
  }
  // The angles have passed with a tolerance, so they are evened out here and everything else must
  // match exactly.
  second["transform"]["euler"] = first["transform"]["euler"];
  EXPECT_EQ(second, first) << dumpIndented(first) << "\n" << dumpIndented(second);
  // Two dumps that had both lost the references would still be equal, so this pins their actual
  // content.
  EXPECT_EQ(first["components"][0]["points"], Json::parse(R"(["#a/B/C", "#a"])"));
}

}  // namespace
}  // namespace plat::test
