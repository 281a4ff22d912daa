/*
 * Drives the Gui widgets with simulated pointer and keyboard input and checks what they return,
 * what they draw and what they log. In most tests an on-GUI function captures local variables, so
 * a test can change a value, matrix or style between frames and read the result after the next
 * one. Tests that inspect vertices turn drawing on first, since headless frames produce no draw
 * data. The last tests cover state that must not leak from one on-GUI call to the next, calls made
 * in the wrong place and installation on first use.
 */
#include "platform/gui/gui.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "gui_test.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_driver.hpp"

namespace plat {
namespace {

using test::onGui;

// Only x and y are scaled; z stays 1, which keeps the matrix invertible for a nonzero scale.
Matrix4x4 scaling(float s) { return Matrix4x4::trs({}, Quaternion::identity(), {s, s, 1.0f}); }

class GuiWidgetTest : public test::GuiTest {};

TEST_F(GuiWidgetTest, AButtonClicksWhenReleasedOverItAfterAPressOnIt) {
  const Rect at{100, 100, 200, 60};
  std::vector<bool> passes;
  // One entry is recorded per pass, so the tests check the frame in which a click is reported as
  // well as whether it is.
  onGui([&] { passes.push_back(Gui::button(at, "Go")); });
  frames(1);

  struct Case {
    const char* name;
    Vector2 pressAt;
    Vector2 releaseAt;
    bool clicks;
  };
  const Case cases[] = {
      {"press and release on it", {150, 120}, {290, 150}, true},
      {"released elsewhere", {150, 120}, {400, 120}, false},
      {"pressed elsewhere", {50, 120}, {150, 120}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    passes.clear();
    // The press gets a frame of its own. The three entries are then the press, the release and an
    // idle frame, and a click may show only in the second.
    press(c.pressAt);
    frames(1);
    moveTo(c.releaseAt);
    release();
    frames(2);
    EXPECT_EQ(passes, (std::vector<bool>{false, c.clicks, false}));
  }

  passes.clear();
  // The GUI sees the button down in the first frame and up in the second, so the click is reported
  // one frame after the tap.
  tap({150, 120});  // pressed and released within one sample
  frames(3);
  EXPECT_EQ(passes, (std::vector<bool>{false, true, false}))
      << "the tap's release reaches the GUI a frame later";
}

TEST_F(GuiWidgetTest, ARepeatButtonHoldsInEveryPassWhileHeldOverIt) {
  std::vector<bool> passes;
  onGui([&] { passes.push_back(Gui::repeatButton({0, 0, 100, 100}, "Zoom-Fast")); });
  frames(1);
  passes.clear();
  press({50, 50});
  frames(3);
  moveTo({150, 50});
  frames(1);
  moveTo({60, 60});
  frames(1);
  release();
  frames(1);
  // Three frames held, one with the pointer moved off, one back on it without a new press, and one
  // released. Leaving the button pauses it but does not end the hold.
  EXPECT_EQ(passes, (std::vector<bool>{true, true, true, false, true, false}));
}

TEST_F(GuiWidgetTest, TheMatrixAndGroupsMapGuiRectsToScreenPixels) {
  struct Case {
    const char* name;
    Matrix4x4 matrix;
    std::vector<Rect> groups;
    Vector2 screenPoint;
    bool hits;
  };
  const Matrix4x4 one = Matrix4x4::identity();
  const Matrix4x4 two = scaling(2.0f);
  const Matrix4x4 shifted = Matrix4x4::trs({300, 20, 0}, Quaternion::identity(), {2, 2, 1});
  // The button is at (10, 10, 100, 40) inside the groups.
  const Case cases[] = {
      {"unscaled, inside", one, {}, {105, 45}, true},
      {"unscaled, outside", one, {}, {115, 45}, false},
      {"scaled, inside the scaled rect", two, {}, {215, 95}, true},
      {"scaled, outside the scaled rect", two, {}, {15, 15}, false},
      {"scaled and translated", shifted, {}, {325, 45}, true},
      {"scaled and translated, short of it", shifted, {}, {315, 45}, false},
      {"grouped and scaled", two, {{100, 50, 300, 300}}, {415, 195}, true},
      {"grouped and scaled, at the unscaled spot", two, {{100, 50, 300, 300}}, {115, 65}, false},
      {"nested groups add up", one, {{0, 100, 500, 500}, {100, 0, 300, 300}}, {115, 115}, true},
      {"a group cuts off the pointer", one, {{0, 0, 50, 50}}, {60, 20}, false},
      {"inside the cut", one, {{0, 0, 50, 50}}, {40, 20}, true},
  };
  // One script serves all the cases: the loop points this at another case between frames, and the
  // next pass draws with its matrix and groups. For "grouped and scaled" the button starts at x
  // (100 + 10) x 2 = 220 and ends at 420, so 415 hits. In "a group cuts off the pointer", x 60 is
  // on the button but past the group's edge at 50.
  const Case* current = &cases[0];
  int clicks = 0;
  onGui([&] {
    Gui::setMatrix(Gui::matrix() * current->matrix);
    for (const Rect& g : current->groups) Gui::beginGroup(g);
    if (Gui::button({10, 10, 100, 40}, "Hit")) ++clicks;
    for (std::size_t i = 0; i < current->groups.size(); ++i) Gui::endGroup();
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    current = &c;
    clicks = 0;
    // Draws the button at its new place before the click arrives.
    frames(1);
    click(c.screenPoint);
    EXPECT_EQ(clicks, c.hits ? 1 : 0);
  }
}

TEST_F(GuiWidgetTest, AToolbarSelectsTheClickedCell) {
  const std::vector<std::string> tools{"General", "Camera", "Color", "ShowHide"};
  int selected = 0;
  // The selection is passed back in on each pass, so a pass without a click has to return it
  // unchanged. Four cells share 400 pixels, 100 each, which puts x 250 in cell 2.
  onGui([&] { selected = Gui::toolbar({0, 0, 400, 30}, selected, tools); });
  frames(1);
  click({250, 15});
  EXPECT_EQ(selected, 2);
  click({399, 29});
  EXPECT_EQ(selected, 3);
  click({200, 45});
  EXPECT_EQ(selected, 3) << "a click beside the toolbar keeps the selection";
}

TEST_F(GuiWidgetTest, ASliderFollowsThePointerWithinItsBounds) {
  float value = 1.0f;
  float left = 0.0f;
  float right = 10.0f;
  onGui([&] { value = Gui::horizontalSlider({100, 100, 400, 20}, value, left, right); });
  frames(1);
  EXPECT_FLOAT_EQ(value, 1.0f) << "untouched, the value stays";
  press({300, 110});
  frames(1);
  // x 300 is halfway along the track from 100 to 500, so the value is halfway from 0 to 10.
  EXPECT_NEAR(value, 5.0f, 1e-4f) << "a press on the track takes the value under it";
  moveTo({0, 110});
  frames(1);
  EXPECT_FLOAT_EQ(value, 0.0f);
  moveTo({1000, 110});
  frames(1);
  EXPECT_FLOAT_EQ(value, 10.0f);
  // The pointer is now far below the slider. The value was 10, so a drop under 5 shows that the
  // drag still follows x.
  moveTo({200, 300});
  frames(1);
  EXPECT_LT(value, 5.0f) << "a drag goes on beside the slider";
  release();
  frames(1);

  // Set only after the release, so the pointer no longer drives the value and clamping alone
  // decides it.
  value = 42.0f;
  frames(1);
  EXPECT_FLOAT_EQ(value, 10.0f) << "a value outside the bounds is clamped";
  left = 10.0f;
  right = 0.0f;
  // With the bounds swapped the range is still 0 to 10, so -3 rises to 0, which is now the
  // right-hand bound.
  value = -3.0f;
  frames(1);
  EXPECT_FLOAT_EQ(value, 0.0f) << "bounds in either order";
}

TEST_F(GuiWidgetTest, ATextFieldEditsItsTextOnceClicked) {
  std::string text = "ab";
  bool changed = false;
  onGui([&] { changed = Gui::textField({10, 10, 300, 25}, text, 8); });
  frames(1);
  InputDriver::typeText("x");
  frames(1);
  EXPECT_EQ(text, "ab") << "typing reaches no field before one is clicked";

  click({100, 20});
  InputDriver::typeText("cd");
  frames(1);
  EXPECT_TRUE(changed);
  // The earlier x is missing here too: text typed while no field has the keyboard is dropped, not
  // kept for later.
  EXPECT_EQ(text, "abcd");
  // A pass without an edit must report no change, even though the field still has the keyboard.
  frames(1);
  EXPECT_FALSE(changed);

  InputDriver::pressKey(KeyCode::Backspace);
  frames(1);
  InputDriver::releaseKey(KeyCode::Backspace);
  frames(1);
  EXPECT_EQ(text, "abc");

  // The literal is split because f is a hex digit: written together, the escape \xA9 would swallow
  // it. The field holds three characters and the limit is eight, so e-acute, f, g, h and i fit
  // while j and k are dropped. The result is nine bytes long, which shows that the limit counts
  // characters and not bytes.
  InputDriver::typeText(
      "\xC3\xA9"
      "fghijk");  // e-acute is one character
  frames(1);
  EXPECT_EQ(text,
            "abc\xC3\xA9"
            "fghi")
      << "the limit holds: eight characters";

  click({500, 500});
  InputDriver::typeText("z");
  frames(1);
  EXPECT_EQ(text,
            "abc\xC3\xA9"
            "fghi")
      << "a click elsewhere takes the keyboard away";
}

TEST_F(GuiWidgetTest, ATextLongerThanTheLimitIsCut) {
  std::string text = "0123456789";
  bool changed = false;
  // No click or typing is involved: the cut happens in a plain pass and is reported as a change.
  onGui([&] { changed = Gui::textArea({0, 0, 200, 100}, text, 4); });
  frames(1);
  EXPECT_EQ(text, "0123");
  EXPECT_TRUE(changed);
}

// The glyphs of `font` whose quads appear in the frame's draw data.
std::string drawnGlyphs(const ImFont& font, const std::string& candidates) {
  std::string drawn;
  const ImDrawData* data = GuiContext::drawData();
  if (data == nullptr) return drawn;
  for (char c : candidates) {
    // The lookup without fallback gives null for a character the font lacks. The plain lookup
    // would return the fallback glyph and could report a match for the wrong character.
    const ImFontGlyph* glyph = font.FindGlyphNoFallback(static_cast<ImWchar>(c));
    if (glyph == nullptr) continue;
    bool found = false;
    // A glyph counts as drawn when a vertex carries the texture coordinates of its top-left corner
    // in the atlas. Comparing floats exactly works because ImGui copies U0 and V0 unchanged into
    // the quads of unclipped text.
    for (int l = 0; l < data->CmdListsCount && !found; ++l)
      for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
        if (v.uv.x == glyph->U0 && v.uv.y == glyph->V0) found = true;
    if (found) drawn += c;
  }
  return drawn;
}

TEST_F(GuiWidgetTest, APasswordFieldShowsNoneOfItsCharacters) {
  GuiContext::setDrawing(true);
  std::string password = "qz";
  std::string plain = "xy";
  onGui([&] {
    Gui::passwordField({10, 10, 200, 25}, password, 16);
    Gui::textField({10, 50, 200, 25}, plain, 16);
  });
  frames(2);
  const ImFont& font = GuiContext::font(GuiContext::defaultFontSize);
  // The two fields share no letters. Finding x and y proves that the scan detects real text, so
  // the absence of q and z means something, and * is what stands in for them. The result follows
  // the order of the candidates, not of the screen.
  EXPECT_EQ(drawnGlyphs(font, "qzxy*"), "xy*");

  click({100, 20});
  InputDriver::typeText("w");
  frames(1);
  EXPECT_EQ(password, "qzw");
  // Checked again with the field being edited, since the typed w must stay hidden as well.
  EXPECT_EQ(drawnGlyphs(font, "qzw"), "");
}

TEST_F(GuiWidgetTest, AtAlphaZeroNothingIsDrawnButEverythingReacts) {
  GuiContext::setDrawing(true);
  float alpha = 1.0f;
  int clicks = 0;
  float value = 0.0f;
  std::string text;
  onGui([&] {
    Gui::setColor({1, 1, 1, alpha});
    if (Gui::button({0, 0, 100, 50}, "Hide")) ++clicks;
    Gui::label({0, 60, 100, 20}, "label");
    Gui::box({0, 90, 100, 50}, "box");
    value = Gui::horizontalSlider({0, 150, 100, 20}, value, 0, 10);
    Gui::textField({0, 180, 100, 25}, text);
  });
  // Sums the vertices over all draw lists of the last frame. It needs draw data, so drawing must
  // be on.
  const auto vertices = [] {
    int n = 0;
    for (int l = 0; l < GuiContext::drawData()->CmdListsCount; ++l)
      n += GuiContext::drawData()->CmdLists[l]->VtxBuffer.Size;
    return n;
  };
  frames(1);
  // Shows that these widgets do produce vertices when visible; otherwise the zero below would
  // prove nothing.
  EXPECT_GT(vertices(), 0);
  alpha = 0.0f;
  frames(1);
  EXPECT_EQ(vertices(), 0);

  click({50, 25});
  EXPECT_EQ(clicks, 1);
  click({99, 160});
  // A plain proportion of x 99 on a track of 100 would give 9.9, so the slider has to reach its
  // maximum before the last pixel.
  EXPECT_FLOAT_EQ(value, 10.0f);
  click({50, 190});
  InputDriver::typeText("hi");
  frames(1);
  EXPECT_EQ(text, "hi");
  // The text field has the keyboard at this point, so this covers what an active field would draw
  // as well.
  EXPECT_EQ(vertices(), 0);
}

// The height of the quads of a label's text, in screen pixels.
float textHeight() {
  // The extremes start reversed so that the first vertex replaces both. All vertices of the frame
  // count, so the caller must draw nothing but the label. With no vertices the result is hugely
  // negative and fails the check on the base height.
  float top = 1e9f;
  float bottom = -1e9f;
  const ImDrawData* data = GuiContext::drawData();
  for (int l = 0; l < data->CmdListsCount; ++l)
    for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
      top = std::min(top, v.pos.y);
      bottom = std::max(bottom, v.pos.y);
    }
  return bottom - top;
}

TEST_F(GuiWidgetTest, TextTakesTheStyleFontSizeTimesTheGuiScale) {
  GuiContext::setDrawing(true);
  GuiStyle style;
  float scale = 1.0f;
  onGui([&] {
    Gui::setMatrix(scaling(scale));
    Gui::label({0, 0, 0, 0}, "H", style);
  });
  // Changes the style and scale that the on-GUI function captured, then measures what it draws.
  // The first of the two frames requests the size and the second draws with it.
  const auto measure = [&](int fontSize, float s) {
    style.fontSize = fontSize;
    scale = s;
    frames(2);  // a new size reaches the atlas in the next frame
    return textHeight();
  };
  const float base = measure(20, 1.0f);
  EXPECT_GT(base, 10.0f);
  // The tolerance leaves room for rounding when glyphs are rasterised at different sizes.
  EXPECT_NEAR(measure(40, 1.0f), 2.0f * base, 2.0f);
  EXPECT_NEAR(measure(20, 2.0f), 2.0f * base, 2.0f) << "a zero-wide label that may overflow still shows";
  // At the default size of 14 the text should be 14 / 20 = 0.7 times as high as the base.
  EXPECT_NEAR(measure(0, 1.0f), base * 14.0f / 20.0f, 1.5f) << "0 is the default size";
}

TEST_F(GuiWidgetTest, MatrixAndColourStartAfreshInEachOnGuiCall) {
  Matrix4x4 seenMatrix;
  Color seenColor;
  onGui([] {
    Gui::setMatrix(scaling(3.0f));
    Gui::setColor(Color::clear());
  });
  onGui([&] {
    seenMatrix = Gui::matrix();
    seenColor = Gui::color();
  });
  // Two frames, so that a matrix or colour left by the first script would show even if it leaked
  // only into the next frame.
  frames(2);
  EXPECT_EQ(seenMatrix, Matrix4x4::identity());
  EXPECT_EQ(seenColor, Color::white());
}

TEST_F(GuiWidgetTest, GroupsLeftOpenAreLoggedAndClosedWithTheirCall) {
  int clicks = 0;
  auto& leaky = onGui([] { Gui::beginGroup({200, 200, 100, 100}); });
  // The log message names the object whose call left the group open.
  leaky.gameObject().setName("Leaky");
  onGui([&] {
    // Had the group at (200, 200) stayed open, this button would start there and the click at (25,
    // 25) would miss it.
    if (Gui::button({0, 0, 50, 50}, "Corner")) ++clicks;
  });
  frames(1);
  EXPECT_TRUE(log().contains("Leaky left 1 group(s)"));
  click({25, 25});
  EXPECT_EQ(clicks, 1) << "the next call is not inside the leaked group";

  log().clear();
  // The leaky script still runs, but its group is closed with its own call, so this endGroup finds
  // none open.
  onGui([] { Gui::endGroup(); });
  frames(1);
  EXPECT_TRUE(log().contains("Gui::endGroup: no group is open"));
}

TEST_F(GuiWidgetTest, GuiCallsOutsideOnGuiCallsAreLoggedAndDoNothing) {
  struct Updater : Script {
    // Starts as true so that false afterwards proves update ran and the rejected call returned
    // false.
    bool clicked = true;
    void update() override { clicked = Gui::button({0, 0, 10, 10}, "x"); }
  };
  auto& updater = GameObject::create("U").addComponent<Updater>();
  frames(1);
  EXPECT_FALSE(updater.clicked);
  EXPECT_TRUE(log().contains("Gui::button: GUI calls belong in on-GUI calls"));
}

TEST_F(GuiWidgetTest, TheFirstGuiCallOfARunInstallsTheGui) {
  // Undoes the install done by the fixture's SetUp, so the GUI has to be set up during the run
  // itself.
  GuiContext::resetForTests();  // not installed
  int clicks = 0;
  onGui([&] {
    if (Gui::button({0, 0, 100, 100}, "First")) ++clicks;
  });
  frames(1);
  EXPECT_TRUE(GuiContext::installed());
  // The frame opened for that first call must be closed again by the end of the engine frame.
  EXPECT_FALSE(GuiContext::inFrame());
  click({50, 50});
  EXPECT_EQ(clicks, 1);
  // The very first button call must already count as inside an on-GUI call and not be rejected.
  EXPECT_FALSE(log().contains("belong in"));
}

}  // namespace
}  // namespace plat
