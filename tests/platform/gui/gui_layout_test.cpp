/*
 * Checks where GuiLayout places elements by clicking at computed pixels and seeing which one
 * reacts. An on-GUI function lays out named buttons in each pass, a first frame puts them on
 * screen, and clicks just inside and just outside the expected edges pin down positions and sizes.
 * The numbers rest on a gap of 4 between elements and on the default font size of 14. Later tests
 * cover explicit spaces, the GUI matrix and groups that are not closed properly.
 */
#include "platform/gui/gui_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_test.hpp"
#include "platform/input/input_driver.hpp"

namespace plat {
namespace {

using test::onGui;

// Buttons drawn through layoutButton write their name to `clicked`, and clickedAt reads it back
// after a click.
class GuiLayoutTest : public test::GuiTest {
 protected:
  /// The name of the button clicked by a click at the point, or "".
  std::string clickedAt(Vector2 point) {
    // Without this a click that misses would return the name from the click before.
    clicked.clear();
    click(point);
    return clicked;
  }
  void layoutButton(const char* name, GuiLayoutOptions options = {}) {
    if (GuiLayout::button(name, options)) clicked = name;
  }
  std::string clicked;
};

TEST_F(GuiLayoutTest, AVerticalLayoutStacksElementsAtTheirDefaultHeights) {
  onGui([&] {
    GuiLayout::beginArea({10, 100, 300, 400});
    GuiLayout::label("one\ntwo\nthree");  // 3 lines of 14 plus 2 x 3 padding: 48 high
    layoutButton("A");                    // 14 plus 2 x 4 padding: 22 high, at 48 + 4
    layoutButton("B", {GuiLayout::height(30), GuiLayout::width(100)});
    GuiLayout::endArea();
  });
  frames(1);
  struct Case {
    Vector2 at;
    const char* hits;
  };
  // The area spans x 10 to 310, so 305 still lies on A, which fills the width, while B ends at 10
  // + 100 = 110.
  const Case cases[] = {
      {{15, 100 + 50}, ""},                           // the label
      {{15, 100 + 53}, "A"},                          // A from 52 to 74, as wide as the area
      {{305, 100 + 73}, "A"},  {{15, 100 + 76}, ""},  // the spacing
      {{15, 100 + 79}, "B"},                          // B from 78 to 108, 100 wide
      {{105, 100 + 100}, "B"}, {{115, 100 + 100}, ""}, {{15, 100 + 110}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(clickedAt(c.at), c.hits) << c.at.x << ", " << c.at.y;
}

TEST_F(GuiLayoutTest, HorizontalRowsRunLeftToRightAndTheNextElementGoesBelowTheTallest) {
  // With no area open, the layout starts at the corner of the screen. L spans x 0 to 100, R 104 to
  // 204 and Fit starts at 208. The row is 50 high, so Below runs from y 54 to 74.
  onGui([&] {
    GuiLayout::beginHorizontal();
    layoutButton("L", {GuiLayout::width(100), GuiLayout::height(30)});
    layoutButton("R", {GuiLayout::width(100), GuiLayout::height(50)});
    layoutButton("Fit");  // as wide as its text
    GuiLayout::endHorizontal();
    layoutButton("Below", {GuiLayout::height(20)});
  });
  frames(1);
  EXPECT_EQ(clickedAt({50, 15}), "L");
  EXPECT_EQ(clickedAt({102, 15}), "");
  EXPECT_EQ(clickedAt({150, 45}), "R");
  EXPECT_EQ(clickedAt({50, 45}), "") << "L is only 30 high";
  EXPECT_EQ(clickedAt({212, 10}), "Fit");
  EXPECT_EQ(clickedAt({260, 10}), "") << "Fit is no wider than its text and padding";
  EXPECT_EQ(clickedAt({500, 60}), "Below") << "below the tallest, as wide as the screen";
}

TEST_F(GuiLayoutTest, SpaceLeavesExactlyItsPixelsAlongTheGroup) {
  const std::vector<std::string> tools{"General", "Camera", "Color", "ShowHide"};
  int selected = 0;
  onGui([&] {
    // A space adds no gap of its own: the toolbar starts at y 150, not 154. Likewise B starts at x
    // 50 + 20 = 70, so 69 misses and 71 hits. The row itself begins at 150 + 30 + 4 = 184.
    GuiLayout::space(150);
    selected = GuiLayout::toolbar(selected, tools, {GuiLayout::width(400), GuiLayout::height(30)});
    GuiLayout::beginHorizontal();
    layoutButton("A", {GuiLayout::width(50)});
    GuiLayout::space(20);
    layoutButton("B", {GuiLayout::width(50)});
    GuiLayout::endHorizontal();
  });
  frames(1);
  click({250, 148});
  EXPECT_EQ(selected, 0);
  click({250, 151});
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(clickedAt({69, 190}), "");
  EXPECT_EQ(clickedAt({71, 190}), "B");
}

TEST_F(GuiLayoutTest, AreasFollowTheGuiMatrix) {
  std::string text;
  onGui([&] {
    Gui::setMatrix(Matrix4x4::trs({}, Quaternion::identity(), {2, 2, 1}));
    // Doubled by the matrix, the area starts at pixel (20, 360) and ends at x 2 x 347 = 694. Money
    // covers y 360 to 420.
    GuiLayout::beginArea({10, 180, 337, 360});
    layoutButton("Money", {GuiLayout::height(30)});
    GuiLayout::textField(text, 128, {GuiLayout::height(25)});
    GuiLayout::endArea();
  });
  frames(1);
  EXPECT_EQ(clickedAt({25, 365}), "Money");
  EXPECT_EQ(clickedAt({15, 365}), "");
  EXPECT_EQ(clickedAt({690, 415}), "Money");
  // The field starts 34 below the area's top, 30 for the button and 4 for the gap. The click goes
  // 10 further down and is doubled to pixels. It has to come before the typing, as it gives the
  // field the keyboard.
  click({100, 2 * (180 + 34 + 10)});
  InputDriver::typeText("12");
  frames(1);
  EXPECT_EQ(text, "12");
}

TEST_F(GuiLayoutTest, UnbalancedGroupsAreLogged) {
  onGui([] {
    GuiLayout::endHorizontal();
    GuiLayout::beginVertical();
    // The innermost open group is the vertical one, so endArea matches nothing and leaves it open.
    // That is the single layout group reported at the end.
    GuiLayout::endArea();
  });
  frames(1);
  EXPECT_TRUE(log().contains("GuiLayout::endHorizontal: no matching begin"));
  EXPECT_TRUE(log().contains("GuiLayout::endArea: no matching begin"));
  EXPECT_TRUE(log().contains("left 0 group(s) and 1 layout group(s)"));
}

}  // namespace
}  // namespace plat
