/*
 * Samples frame times in Update and turns them into overlay text when the host calls OnGui. The
 * test starts from Awake if the stored mode is already on, otherwise from the first Update that
 * finds it on. The advertisement readings advance only when the text is built, so none are taken
 * while the overlay is folded.
 */
#include "shell/creative/test_system.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "ecs/d_time.hpp"
#include "foundation/math/float_math.hpp"
#include "platform/gui/gui.hpp"
#include "platform/io/prefs.hpp"
#include "shell/ads/ad_service.hpp"
#include "shell/tools/frame_rate.hpp"

namespace TheGame::Scripts::CreativeMode {

namespace {

// A number rounded to a whole one, halves away from zero ("{0:0}").
std::string whole(double value) {
  // Infinity and NaN would otherwise print as words.
  if (!std::isfinite(value)) return "0";
  char buffer[32];
  // Rounded beforehand because printf commonly takes exact halves to the even neighbour: 2.5 would
  // print as 2, not 3.
  std::snprintf(buffer, sizeof buffer, "%.0f", std::round(value));
  return buffer;
}

// The shortest text that reads back as the same number ("12.5", "0").
std::string shortest(double value) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string is built from the returned end pointer.
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace

// The host's callback captures this system and must not outlive it.
TestSystem::~TestSystem() { ImmediateGuiHelper::Release(host); }

bool TestSystem::TestMode() { return plat::Prefs::getInt(TestModeKey, 0) == 1; }

void TestSystem::SetTestMode(bool on) { plat::Prefs::setInt(TestModeKey, on ? 1 : 0); }

void TestSystem::Awake() {
  if (TestMode()) StartTest();
}

void TestSystem::StartTest() {
  hide = false;
  testModeStarted = true;
  if (!host) host = &ImmediateGuiHelper::Listen([this](int w, int h) { return OnGui(w, h); }, "TestSystem");
}

void TestSystem::Update() {
  if (!TestMode()) return;
  if (!testModeStarted) StartTest();
  samples[static_cast<std::size_t>(fpsCounter)] = Nuvak::Ecs::DTime::deltaTime;
  // The write index runs from 0 to 31 and wraps, so each new sample replaces the oldest.
  fpsCounter = (fpsCounter + 1) % static_cast<std::int32_t>(SampleCount);
  meanDeltaTime = Nuvak::NuvakLib::Math::FloatMath::Mean(samples);
  const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
  minDeltaTime = *lowest;
  maxDeltaTime = *highest;
}

std::string TestSystem::OverlayText() {
  const double s = Services::Ads::AdService::InterTimer().ElapsedSeconds();
  // The stopwatch only falls when it restarts. Readings of 40, 41 and 0.5 store 41 as the last
  // show time, and 0.5 becomes the new baseline.
  if (s < interTimerBefore) lastInterShowTime = interTimerBefore;
  interTimerBefore = s;
  // Minimum and maximum swap here, as the longest frame gives the lowest rate.
  return "Inter " + whole(s) + "\n" + "Last Inter Show Time " + shortest(lastInterShowTime) + "\n" +
         "FPS: mean: " + whole(FrameRate(meanDeltaTime)) + " min: " + whole(FrameRate(maxDeltaTime)) +
         " max: " + whole(FrameRate(minDeltaTime)) + "\n";
}

bool TestSystem::OnGui(int width, int /*height*/) {
  if (hide) return false;
  plat::GuiStyle& style = plat::Gui::skin().textField;
  style.fontSize = 12;
  plat::Gui::box({static_cast<float>(width) * 0.5f, 25.0f, 200.0f, 50.0f}, OverlayText(), style);
  return false;
}

}  // namespace TheGame::Scripts::CreativeMode
