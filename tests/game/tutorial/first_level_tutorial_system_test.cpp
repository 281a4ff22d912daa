// The first level's guiding hand: shown only at the very first level start,
// where it gates the taps, raises the radius and the pull and sits over the
// tutorial point until a tap hits that point.

#include "game/tutorial/first_level_tutorial_system.hpp"

#include <gtest/gtest.h>

#include "bridge/authoring/game_object_entity.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/shooter/rope_comp.hpp"
#include "game/tutorial/first_level_tutorial_serialized.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/screens_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Controller::Components::ControllerComp;
using States = LevelController::States;

constexpr const char* Hand = "TutorialCanvas/Hand";
constexpr const char* Hole = "TutorialCanvas/Hole";

class FirstLevelTutorialSystemTest : public ScreensTest {
 protected:
  /// The screens level with a tutorial: a point on the building's upper right
  /// piece, and the hand and the overlay's hole on a canvas of their own.
  void LoadTutorial(bool returningPlayer) {
    // The edit adds the point, the canvas with hand and hole, and the tutorial object. The last
    // one refers to the others by id and child name, such as #tutcanvas/Hand, so a renamed node
    // must be renamed there as well.
    LoadScreens(returningPlayer, 1, [](plat::Json& scene) {
      const plat::Json full = {{"anchorMin", {0, 0}},
                               {"anchorMax", {1, 1}},
                               {"pivot", {0.5, 0.5}},
                               {"pos", {0, 0}},
                               {"size", {0, 0}}};
      // Hand and hole start in the middle of the canvas, so finding them over the point later
      // shows that the tutorial moved them.
      const auto centred = [](int size) {
        return plat::Json{{"anchorMin", {0.5, 0.5}},
                          {"anchorMax", {0.5, 0.5}},
                          {"pivot", {0.5, 0.5}},
                          {"pos", {0, 0}},
                          {"size", {size, size}}};
      };
      // The box is 0.4 wide and high around (0.5, 2.25), so it spans x 0.3 to 0.7 and y 2.05 to
      // 2.45. A tap has to hit it to end the tutorial.
      scene.push_back(
          plat::Json::parse(R"({"id": "tutpoint", "name": "TutorialPoint", "layer": "TutorialPoint",
        "transform": {"pos": [0.5, 2.25, -0.4]}, "components": [{"type": "BoxCollider", "size": [0.4, 0.4, 0.1]}]})"));
      // The hole is no raycast target, but the hand is left as one, so a tap on the point also
      // lands on UI. The first test relies on that.
      scene.push_back(
          {{"id", "tutcanvas"},
           {"name", "TutorialCanvas"},
           {"rect", full},
           {"components", {{{"type", "Canvas"}, {"sortingOrder", 2}}}},
           {"children",
            {{{"name", "Hole"},
              {"rect", centred(300)},
              {"components", {{{"type", "Image"}, {"raycastTarget", false}}}}},
             {{"name", "Hand"}, {"rect", centred(120)}, {"components", {{{"type", "Image"}}}}}}}});
      scene.push_back(plat::Json::parse(R"({"name": "Tutorial", "components": [
        {"type": "GameObjectEntity"}, {"type": "InputListenerSerialized"},
        {"type": "FirstLevelTutorialSerialized", "component": {"tutorialUIHand": "#tutcanvas/Hand",
          "tutorialUIHoleContainer": "#tutcanvas/Hole", "tutorialPoint": "#tutpoint", "canvasRect": "#tutcanvas",
          "radius": 3.5}}]})"));
    });
  }
  static ControllerComp& Data() { return Controller().GetComponent<ControllerComp>(); }
  static plat::Vector2 OnScreen(plat::Vector3 world) {
    const plat::Vector3 p = plat::Camera::main()->worldToScreenPoint(world);
    return {p.x, p.y};
  }
  static void TapAt(plat::Vector3 world) {
    plat::InputDriver::tap(OnScreen(world));
    // The tap takes effect in this frame, so callers can check the result straight away.
    frames(1);
  }
  /// Whether the tutorial entity still carries its component.
  static bool TutorialRuns() {
    // The serialized component is still in the scene after the tutorial has ended, so the check
    // follows its link to the entity and looks for the runtime component there. LoadTutorial must
    // have run before.
    const auto* link = plat::findObjectOfType<FirstLevelTutorialSerialized>()
                           ->getComponent<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>();
    return link->entity.HasComponent<FirstLevelTutComp>();
  }
};

TEST_F(FirstLevelTutorialSystemTest, TheFirstStartShowsTheHandOverThePointAndGatesTheTaps) {
  LoadTutorial(false);
  EXPECT_EQ(State(), States::Game) << "no start screen";
  // Find throws for an object that does not exist, which is how the absence of the start screen is
  // checked.
  EXPECT_THROW(Find("StartUI(Clone)"), std::runtime_error);
  EXPECT_TRUE(Find(Hand).activeSelf());
  EXPECT_TRUE(Find(Hole).activeSelf());
  EXPECT_FALSE(Data().tutorialClickPermit);
  // This is the radius set on the tutorial component, used in place of the player's upgraded one.
  EXPECT_EQ(Data().destructionRadius, 3.5f);
  EXPECT_EQ(Controller().GetComponent<RopeComp>().pullForce, 15.0f) << "10, half again stronger";

  // Both sit over the point on screen.
  const plat::Vector2 point = OnScreen({0.5f, 2.25f, -0.4f});
  for (const char* guide : {Hand, Hole}) {
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre whatever the size, and
    // the 300 hole and the 120 hand share one check. The cast holds because both nodes are loaded
    // with a rect.
    const auto corners = static_cast<plat::RectTransform&>(Find(guide).transform()).getWorldCorners();
    EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, point.x, 0.5f) << guide;
    EXPECT_NEAR((corners[0].y + corners[2].y) * 0.5f, point.y, 0.5f) << guide;
  }

  // A miss has to leave the gate, the hand and the component as they were, or a tap anywhere on
  // the building would end the tutorial.
  TapAt({-0.5f, 0.75f, -0.15f});  // the building, off the point
  EXPECT_FALSE(Data().tutorialClickPermit);
  EXPECT_TRUE(Find(Hand).activeSelf());
  EXPECT_TRUE(TutorialRuns());

  TapAt({0.5f, 2.25f, -0.4f});  // the point, under the hand: a tap over the UI counts
  EXPECT_TRUE(Data().tutorialClickPermit);
  EXPECT_FALSE(Find(Hand).activeSelf());
  EXPECT_FALSE(Find(Hole).activeSelf());
  EXPECT_FALSE(TutorialRuns());
  EXPECT_EQ(Data().destructionRadius, 3.5f) << "the tutorial's radius stays for the level";
  EXPECT_EQ(Controller().GetComponent<RopeComp>().pullForce, 15.0f);
}

TEST_F(FirstLevelTutorialSystemTest, LaterStartsPlayWithTheUpgradedRadiusAndTheNormalPull) {
  // Set before loading so that the level starts with it: level 1 gives the radius 2 expected
  // below, where the tutorial would give 3.5.
  PlayerData::SetDestructionRadiusLevel(1);
  LoadTutorial(true);
  EXPECT_EQ(State(), States::Start);
  EXPECT_FALSE(Find(Hand).activeSelf());
  EXPECT_FALSE(Find(Hole).activeSelf());
  EXPECT_TRUE(Data().tutorialClickPermit);
  EXPECT_EQ(Data().destructionRadius, 2.0f);
  EXPECT_EQ(Controller().GetComponent<RopeComp>().pullForce, 10.0f);

  // The level waits on the start screen, so play has to begin before the tap is a fair trial.
  GoTo(States::Game);
  // The same tap ends the tutorial in the first test. Here the hand was not shown, so the tap
  // finishes nothing and the component stays on its entity.
  TapAt({0.5f, 2.25f, -0.4f});
  EXPECT_TRUE(Data().tutorialClickPermit);
  EXPECT_FALSE(Find(Hand).activeSelf()) << "a hidden hand stays hidden";
  EXPECT_TRUE(TutorialRuns()) << "nothing changes";
}

}  // namespace
}  // namespace TheGame::Scripts::test
