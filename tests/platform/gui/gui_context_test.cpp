/*
 * Exercises the ImGui context that backs the GUI: when its frames open and close, what they leave
 * to draw, how the pointer reaches them and how fonts are loaded. The tests install a drawing
 * function with onGui, step the engine with frames and compare what that function saw with the
 * state GuiContext reports afterwards. Font sizes, the font file and the context itself are state
 * shared through GuiContext, so tests that need a clean start call resetForTests before they set
 * anything.
 */
#include "platform/gui/gui_context.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "gui_test.hpp"
#include "platform/input/input_driver.hpp"

namespace plat {
namespace {

using test::onGui;

class GuiContextTest : public test::GuiTest {};

TEST_F(GuiContextTest, EachPlayerFrameRunsOneGuiFrameAroundTheOnGuiCalls) {
  std::vector<int> seen;
  onGui([&] {
    EXPECT_TRUE(GuiContext::inFrame());
    seen.push_back(ImGui::GetFrameCount());
  });
  frames(3);
  // Both counts matter: three entries mean one on-GUI pass per engine frame, and three distinct
  // frame numbers mean that no two passes shared an ImGui frame.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), 3u) << "one ImGui frame per engine frame";
  EXPECT_FALSE(GuiContext::inFrame());
  EXPECT_EQ(GuiContext::drawData(), nullptr) << "headless frames have no draw data";
}

TEST_F(GuiContextTest, DrawingFramesEndWithTheDrawDataOfTheDisplay) {
  GuiContext::setDrawing(true);
  onGui([] { ImGui::GetWindowDrawList()->AddRectFilled({10, 10}, {50, 50}, IM_COL32_WHITE); });
  frames(1);
  ImDrawData* data = GuiContext::drawData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->Valid);
  EXPECT_GT(data->TotalVtxCount, 0);
  EXPECT_FLOAT_EQ(data->DisplaySize.x, static_cast<float>(screenWidth));
  EXPECT_FLOAT_EQ(data->DisplaySize.y, static_cast<float>(screenHeight));
}

TEST_F(GuiContextTest, ThePointerArrivesWithItsOriginAtTheTopLeft) {
  struct Seen {
    ImVec2 pos;
    bool down;
    bool clicked;
  };
  std::vector<Seen> seen;
  onGui([&] { seen.push_back({ImGui::GetIO().MousePos, ImGui::IsMouseDown(0), ImGui::IsMouseClicked(0)}); });
  frames(1);
  // InputDriver is called directly here, not through the fixture's helpers, so the flip is what
  // gets tested: on a screen 1440 high, 1040 from the bottom becomes 1440 - 1040 = 400 from the
  // top.
  InputDriver::moveTo({100.0f, 1040.0f});
  frames(1);
  EXPECT_FLOAT_EQ(seen.back().pos.x, 100.0f);
  EXPECT_FLOAT_EQ(seen.back().pos.y, 400.0f);

  seen.clear();
  InputDriver::tap({30.0f, 40.0f});  // press and release in one sample
  frames(2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[0].pos.y, 1400.0f);
  EXPECT_TRUE(seen[0].down && seen[0].clicked) << "a tap reaches the GUI as a frame down";
  EXPECT_FALSE(seen[1].down) << "and up in the next";
}

TEST_F(GuiContextTest, FontsComeBySizeAndNewSizesInsideAFrameArriveWithTheNext) {
  EXPECT_FLOAT_EQ(GuiContext::font(GuiContext::defaultFontSize).FontSize, 14.0f);
  EXPECT_FLOAT_EQ(GuiContext::font(20).FontSize, 20.0f) << "outside a frame a size is added at once";
  EXPECT_FLOAT_EQ(GuiContext::font(1000).FontSize, static_cast<float>(GuiContext::maxFontSize));
  EXPECT_FLOAT_EQ(GuiContext::font(0).FontSize, static_cast<float>(GuiContext::minFontSize));

  std::vector<float> sizes;
  onGui([&] { sizes.push_back(GuiContext::font(31).FontSize); });
  frames(1);
  // Read after the frame that asked for 31 but before the one that supplies it, so the later
  // increase belongs to that size.
  const int version = GuiContext::fontAtlasVersion();
  frames(1);
  ASSERT_EQ(sizes.size(), 2u);
  // 20 is 11 away from 31 and the default 14 is 17 away, so 20 is picked from the sizes requested
  // above.
  EXPECT_FLOAT_EQ(sizes[0], 20.0f) << "the nearest size stands in for the frame";
  EXPECT_FLOAT_EQ(sizes[1], 31.0f);
  EXPECT_GT(GuiContext::fontAtlasVersion(), version) << "a renderer must upload the atlas again";
  EXPECT_TRUE(GuiContext::fontAtlas().IsBuilt());
}

TEST_F(GuiContextTest, TheNumberOfSizesIsBounded) {
  std::set<const ImFont*> fonts;
  // Fonts are told apart by address, so a size asked for beyond the limit has to come back as a
  // font already handed out. With a limit of N, sizes 10 to 9 + N fill it, which is why 99 then
  // yields 9 + N.
  for (int size = 10; size < 10 + 2 * GuiContext::maxFontCount; ++size) fonts.insert(&GuiContext::font(size));
  EXPECT_EQ(static_cast<int>(fonts.size()), GuiContext::maxFontCount);
  EXPECT_FLOAT_EQ(GuiContext::font(99).FontSize, static_cast<float>(9 + GuiContext::maxFontCount));
}

TEST_F(GuiContextTest, AnUnreadableFontFileFallsBackToTheBuiltInFont) {
  const auto garbage = std::filesystem::temp_directory_path() / "gui_context_test_garbage.ttf";
  std::ofstream(garbage) << std::string(4096, 'x');
  int calls = 0;
  onGui([&] { ++calls; });
  for (const std::filesystem::path& file : {std::filesystem::path("/nonexistent/font.ttf"), garbage}) {
    SCOPED_TRACE(file.string());
    GuiContext::resetForTests();
    GuiContext::setFontFile(file);
    // Cleared after the file is set, so the message expected below has to come from the query that
    // follows: the file is read when a font is first needed.
    log().clear();
    EXPECT_TRUE(GuiContext::usesBuiltInFont());
    EXPECT_TRUE(log().contains("using the built-in font"));
    EXPECT_FLOAT_EQ(GuiContext::font(18).FontSize, 18.0f);
    calls = 0;
    frames(2);
    EXPECT_EQ(calls, 2);
  }
  std::filesystem::remove(garbage);

  // The reset also drops the font file set in the loop, so the query loads the default one.
  GuiContext::resetForTests();
  EXPECT_FALSE(GuiContext::usesBuiltInFont()) << "the default font file is installed with the build";
}

TEST_F(GuiContextTest, FramesOutOfOrderAreLoggedAndIgnored) {
  GuiContext::endFrame();
  EXPECT_TRUE(log().contains("no GUI frame is open"));
  GuiContext::beginFrame({});
  GuiContext::beginFrame({});
  EXPECT_TRUE(log().contains("already open"));
  // One endFrame is enough after two beginFrame calls, because the second was ignored and did not
  // nest.
  GuiContext::endFrame();
  EXPECT_FALSE(GuiContext::inFrame());
}

TEST_F(GuiContextTest, ResetDestroysTheContext) {
  frames(1);
  ASSERT_NE(ImGui::GetCurrentContext(), nullptr);
  GuiContext::resetForTests();
  EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
  frames(1);
  EXPECT_NE(ImGui::GetCurrentContext(), nullptr) << "the next frame creates a fresh one";
}

}  // namespace
}  // namespace plat
