/*
 * Checks where the bot may tap and how it picks among those points. The first tests lay a grid
 * over the screen and compare the points found with the building's corners as the camera projects
 * them, with interface panels and a tutorial ball added in turn. The last one feeds fixed points
 * to the choice alone and collects the outcomes over many seeds.
 */
#include "app/autoplay/tap_candidates.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/ui/ui_event_system.hpp"
#include "tests/app/autoplay/aim_scene.hpp"
#include "tests/platform/ui/ui_test.hpp"

namespace app {
namespace {

class TapCandidatesTest : public plat::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    plat::Screen::setSize(540, 960);
    plat::GameObject::create("EventSystem").addComponent<plat::UiEventSystem>();
    built.emplace();
  }

  // 540 / 18 and 960 / 32 both give 30, so the cells are square.
  static constexpr int kColumns = 18;
  static constexpr int kRows = 32;
  // Grid cells are 30 x 30 pixels on the 540 x 960 screen.
  static constexpr float kCell = 30.0f;

  test::AimScene& scene() { return *built; }

 private:
  // Optional, so that the scene is built at the end of SetUp; a plain member would be constructed
  // before SetUp had prepared the engine.
  std::optional<test::AimScene> built;
};

TEST_F(TapCandidatesTest, CandidatesCoverTheLowerHalfOfWhatTheCameraShowsOfTheBuilding) {
  // The lower half of the front face spans x from -2 to 2 and y from 0 to 1 at z = -0.5; these are
  // two opposite corners of it on the screen.
  const plat::Vector3 bottomLeft = scene().onScreen({-2, 0, -0.5f});
  const plat::Vector3 middleRight = scene().onScreen({2, 1, -0.5f});
  const TapCandidates found = findTapCandidates(*scene().camera, kColumns, kRows);
  ASSERT_FALSE(found.building.empty());
  EXPECT_TRUE(found.tutorial.empty());
  for (const plat::Vector2 p : found.building) {
    EXPECT_GE(p.x, bottomLeft.x);
    EXPECT_LE(p.x, middleRight.x);
    EXPECT_GE(p.y, bottomLeft.y);
    EXPECT_LE(p.y, middleRight.y + kCell) << "in the lower half, up to the grid's step";
  }
  // Every cell centre well inside the lower half of the front face is among them.
  const auto inside = [&](float x, float y) {
    // A pixel is left out at the sides and bottom and a whole cell at the top, so that cells on
    // the border are allowed but not demanded.
    return x > bottomLeft.x + 1 && x < middleRight.x - 1 && y > bottomLeft.y + 1 && y < middleRight.y - kCell;
  };
  std::size_t expected = 0;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (inside((column + 0.5f) * kCell, (row + 0.5f) * kCell)) ++expected;
  EXPECT_GE(found.building.size(), expected);
  // Keeps the comparison above from passing merely because no cell was expected.
  EXPECT_GT(expected, 10u);
  EXPECT_NEAR(found.left, bottomLeft.x, kCell);
  EXPECT_NEAR(found.right, middleRight.x, kCell);
}

TEST_F(TapCandidatesTest, PointsUnderTheUiAreNoCandidates) {
  plat::Canvas& hud = canvas("Hud");
  // The panel covers the left 9 of 18 columns. The building is centred at x = 270, so its right
  // half stays free, from the cell centre at 285 on.
  element(hud, "LeftPanel", {0, 0, 270, 960}).gameObject().addComponent<plat::Image>();
  frames(1);
  const TapCandidates found = findTapCandidates(*scene().camera, kColumns, kRows);
  ASSERT_FALSE(found.building.empty());
  for (const plat::Vector2 p : found.building) EXPECT_GT(p.x, 270.0f);
}

TEST_F(TapCandidatesTest, TheTutorialSpotIsFoundApartFromTheBuilding) {
  const plat::Vector3 spot{1.0f, 0.5f, -1.0f};
  scene().tutorialPoint(spot);
  const plat::Vector3 shown = scene().onScreen(spot);
  const TapCandidates found = findTapCandidates(*scene().camera, kColumns, kRows);
  ASSERT_FALSE(found.tutorial.empty());
  for (const plat::Vector2 p : found.tutorial) {
    EXPECT_NEAR(p.x, shown.x, 2 * kCell);
    EXPECT_NEAR(p.y, shown.y, 2 * kCell);
  }
  // A point belongs to one list only, so the ball's points are not offered as building points too.
  for (const plat::Vector2 p : found.building)
    for (const plat::Vector2 t : found.tutorial) EXPECT_FALSE(p.x == t.x && p.y == t.y);
}

TEST(ChooseSpreadPointTest, TheChoiceKeepsAwayFromEarlierTaps) {
  // All points lie on one line, so the x coordinate alone identifies a choice.
  const std::vector<plat::Vector2> candidates{{0, 0}, {10, 0}, {100, 0}, {105, 0}};
  struct Case {
    std::vector<plat::Vector2> earlier;
    std::set<float> allowedX;
  };
  // A candidate is allowed when its distance to the nearest earlier tap is at least 80 % of the
  // best one. With a tap at 104 the distances are 104, 94, 4 and 1, the bound is 83.2, and 0 and
  // 10 remain.
  const Case cases[] = {
      {{}, {0, 10, 100, 105}},
      {{{0, 0}}, {100, 105}},  // 100 and 105 are both far enough (80 % of 105)
      {{{104, 0}}, {0, 10}},
      {{{0, 0}, {105, 0}}, {10}},  // 10 from the nearest tap, against 5 for 100
  };
  for (const Case& c : cases) {
    std::set<float> chosen;
    // Enough seeds for each allowed point to come up; the equality below demands that, besides
    // ruling out the others.
    for (int seed = 0; seed < 64; ++seed) {
      BotRandom random(seed);
      const std::optional<plat::Vector2> point = chooseSpreadPoint(candidates, c.earlier, random);
      ASSERT_TRUE(point.has_value());
      chosen.insert(point->x);
    }
    EXPECT_EQ(chosen, c.allowedX) << "with " << c.earlier.size() << " earlier taps";
  }
  // The building's sides count as taps already made: no shot goes to a corner.
  std::set<float> inside;
  for (int seed = 0; seed < 64; ++seed) {
    BotRandom random(seed);
    inside.insert(chooseSpreadPoint(candidates, {}, random, 0.0f, 110.0f)->x);
  }
  EXPECT_EQ(inside, (std::set<float>{10, 100})) << "10 from the sides, against 0 and 5";

  BotRandom random(1);
  // Without candidates there is no point to return, whatever the random source gives.
  EXPECT_FALSE(chooseSpreadPoint({}, {}, random).has_value());
}

}  // namespace
}  // namespace app
