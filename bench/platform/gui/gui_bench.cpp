/*
 * Times a frame of an immediate-mode tool panel, once with draw data switched off and once with it
 * on. The panel is a script that issues all its controls again in each GUI pass and keeps their
 * values in its own fields in between. Both benchmarks share one routine and differ only in the
 * drawing flag.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/player.hpp"
#include "platform/core/script.hpp"
#include "platform/gui/color_picker.hpp"
#include "platform/gui/gui.hpp"
#include "platform/gui/gui_context.hpp"
#include "platform/gui/gui_layout.hpp"
#include "platform/input/screen.hpp"
#include "platform/testkit/engine_reset.hpp"

namespace {

using namespace plat;

// A tool panel of about forty elements on a 450 x 720 canvas scaled to the screen.
class Panel : public Script {
 protected:
  void onGui() override {
    // The layout is written for a width of 450; on the 1080 wide screen set below, the scale is
    // 2.4.
    const float scale = static_cast<float>(Screen::width()) / 450.0f;
    Gui::setMatrix(Gui::matrix() * Matrix4x4::trs({}, Quaternion::identity(), {scale, scale, 1.0f}));
    Gui::beginGroup({0, 0, 450, 720});
    Gui::button({350, 0, 100, 50}, "Hide");
    Gui::box({350, 260, 100, 200}, log_);
    Gui::button({350, 460, 100, 50}, "Clear");
    GuiLayout::space(150);
    // The control keeps no choice for the panel: the returned value is stored and passed in again
    // at the next call, as with the slider below.
    tool_ = GuiLayout::toolbar(tool_, tools_, {GuiLayout::width(400), GuiLayout::height(30)});
    GuiLayout::beginArea({10, 180, 337, 360});
    GuiLayout::label("Game Speed");
    speed_ = GuiLayout::horizontalSlider(speed_, 0.0f, 10.0f);
    // The buttons' results are dropped, so a press would trigger nothing here.
    for (const char* name : {"Reset Game Speed", "Money", "Reset Level Data", "Test Mode", "Restart"})
      GuiLayout::button(name, {GuiLayout::height(30)});
    GuiLayout::textField(level_);
    picker_.draw();
    // Four controls of width 84 take 336 of the area's 337, before any spacing. Each row must be
    // closed before the next one opens, and the area before the group.
    for (int row = 0; row < 4; ++row) {
      GuiLayout::beginHorizontal();
      GuiLayout::box("Group", {GuiLayout::width(84)});
      GuiLayout::button("Revert", {GuiLayout::width(84)});
      GuiLayout::button("Apply", {GuiLayout::width(84)});
      GuiLayout::repeatButton("Fast", {GuiLayout::width(84)});
      GuiLayout::endHorizontal();
    }
    GuiLayout::endArea();
    Gui::endGroup();
  }

 private:
  std::vector<std::string> tools_{"General", "Camera", "Color", "ShowHide"};
  std::string log_ = "--- LOG --- \nDisabled\nEnabled\n";
  std::string level_ = "12";
  int tool_ = 0;
  float speed_ = 1.0f;
  ColorPicker picker_{Color::white(), {{1, 0, 1, 1}, {0, 0, 1, 1}, {0, 0.69f, 0.25f, 1}}};
};

void panelFrames(benchmark::State& state, bool drawing) {
  testkit::resetEngine();
  GuiContext::resetForTests();
  // Installed after both resets and before the first frame, so that the panel starts from a clean
  // GUI state.
  GuiContext::install();
  GuiContext::setDrawing(drawing);
  Screen::setSize(1080, 1920);
  GameObject::create("Panel").addComponent<Panel>();
  for (int i = 0; i < 3; ++i) Player::frame();  // fonts and windows settle
  for (auto _ : state) Player::frame();
  // The GUI state goes first and the engine after it, so nothing is left over for the next
  // benchmark.
  GuiContext::resetForTests();
  testkit::resetEngine();
}

void BM_PanelFrameHeadless(benchmark::State& state) { panelFrames(state, false); }
BENCHMARK(BM_PanelFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_PanelFrameWithDrawData(benchmark::State& state) { panelFrames(state, true); }
BENCHMARK(BM_PanelFrameWithDrawData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
