#include "platform/gui/color_picker.hpp"

#include <gtest/gtest.h>

#include <string>

#include "gui_test.hpp"
#include "platform/gui/gui_layout.hpp"

namespace plat {
namespace {

using test::onGui;

const Color magenta{1, 0, 1, 1};
const Color blue{0, 0, 1, 1};
const Color green{0, 0.694f, 0.251f, 1};

class ColorPickerTest : public test::GuiTest {
 protected:
  // The picker in an area `width` wide at the top-left corner, at a GUI scale,
  // with a button after it.
  void show(float width, float scale = 1.0f) {
    onGui([this, width, scale] {
      Gui::setMatrix(Matrix4x4::trs({}, Quaternion::identity(), {scale, scale, 1}));
      GuiLayout::beginArea({0, 0, width, 700});
      picker.draw();
      if (GuiLayout::button("After")) ++after;
      GuiLayout::endArea();
    });
    frames(1);
  }
  ColorPicker picker{Color::white(), {magenta, blue, green}};
  int after = 0;
};

TEST_F(ColorPickerTest, KeepsItsColourAndPresetsAndAppendsNewOnes) {
  EXPECT_EQ(picker.color(), Color::white());
  show(300);
  EXPECT_EQ(picker.color(), Color::white()) << "drawing alone changes nothing";
  picker.addPreset(Color::red());
  EXPECT_EQ(picker.presets(), (std::vector<Color>{magenta, blue, green, Color::red()}));
}

TEST_F(ColorPickerTest, AClickOnASwatchTakesItsColour) {
  show(300);
  // Swatches of 24 with gaps of 4, below the 150 square and a gap.
  click({28 + 12, 154 + 12});
  EXPECT_EQ(picker.color(), blue);
  picker.addPreset(Color::yellow());
  frames(1);
  click({3 * 28 + 12, 154 + 12});
  EXPECT_EQ(picker.color(), Color::yellow()) << "an appended preset is offered after the others";
}

TEST_F(ColorPickerTest, SwatchesWrapIntoRowsAndTheLayoutGoesOnBelowThem) {
  picker.addPreset(Color::yellow());
  show(100);  // room for three swatches a row
  click({12, 154 + 28 + 12});
  EXPECT_EQ(picker.color(), Color::yellow());
  click({50, 154 + 2 * 28 + 8});
  EXPECT_EQ(after, 1);
}

TEST_F(ColorPickerTest, TheSquarePicksSaturationAndValue) {
  show(300);
  click({2, 148});  // bottom left: no value
  EXPECT_LT(picker.color().r + picker.color().g + picker.color().b, 0.1f);
  click({148, 2});  // top right: full saturation and value at hue 0
  EXPECT_NEAR(picker.color().r, 1.0f, 0.02f);
  EXPECT_LT(picker.color().g + picker.color().b, 0.1f);
}

TEST_F(ColorPickerTest, ItScalesWithTheGuiMatrix) {
  show(300, 2.0f);
  click({2 * (56 + 12), 2 * (154 + 12)});
  EXPECT_EQ(picker.color(), green);
}

}  // namespace
}  // namespace plat
