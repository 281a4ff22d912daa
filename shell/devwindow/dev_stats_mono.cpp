/*
 * Draws the level number and two frame rates as immediate-mode labels. Each update stores the
 * frame time in a ring of samples, and each GUI pass formats the rates from what the last update
 * left behind. The samples start at zero, so the mean rate reads too high until the ring has been
 * filled once.
 */
#include "shell/devwindow/dev_stats_mono.hpp"

#include <algorithm>

#include "foundation/math/float_math.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/gui/gui.hpp"
#include "platform/input/screen.hpp"
#include "shell/devwindow/dev_window.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/tools/frame_rate.hpp"

namespace TheGame::Scripts::DevWindow {

namespace {

// The integer part of the rate; the largest float below 2^31 bounds it.
std::int32_t wholeRate(float frameTime) {
  // Converting a float outside the int32 range is undefined behaviour, so the cap has to come
  // before the cast.
  return static_cast<std::int32_t>(std::min(FrameRate(frameTime), 2147483520.0f));
}

}  // namespace

std::string DevStatsMono::LevelText() const {
  return "lvl: " + std::to_string(CustomSceneManager::currentLevel);
}

std::string DevStatsMono::FpsText() const {
  // The mean is taken over frame times and only then turned into a rate: frames of 0.01 s and 0.03
  // s give 50, where averaging their rates would give about 66.
  return "FPS: " + std::to_string(wholeRate(deltaTime)) + ", FPS MEAN(60 samples): " +
         std::to_string(wholeRate(Nuvak::NuvakLib::Math::FloatMath::Mean(samples))) + " ";
}

void DevStatsMono::awake() {
  if (!DevWindow::LoggedIn()) {
    plat::destroy(gameObject());
    return;
  }
  textStyle.textColor = plat::Color::black();
}

void DevStatsMono::update() {
  deltaTime = plat::Time::deltaTime();
  samples[static_cast<std::size_t>(sampleIdx)] = deltaTime;
  // Wraps from 59 to 0, so the next write replaces the oldest sample.
  sampleIdx = (sampleIdx + 1) % static_cast<std::int32_t>(SampleCount);
}

void DevStatsMono::onGui() {
  textStyle.fontSize = static_cast<int>(static_cast<float>(plat::Screen::width()) * 0.025f);
  // Cut to whole pixels: a height of 1920 gives 192, and the second label then starts at 211.2.
  const auto h = static_cast<float>(static_cast<int>(static_cast<float>(plat::Screen::height()) * 0.1f));
  plat::Gui::label({0.0f, h, 0.0f, h}, LevelText(), textStyle);
  plat::Gui::label({0.0f, 1.1f * h, 0.0f, h}, FpsText(), textStyle);
}

}  // namespace TheGame::Scripts::DevWindow
