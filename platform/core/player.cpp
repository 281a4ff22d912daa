/*
 * Drives the frame loop and keeps the ordered hook lists that other layers attach to its phases. A
 * frame advances the clocks in Time, then alternates lifecycle passes, routine resumes and hook
 * phases in a fixed order, so each step sees the results of the ones before it. The hook lists are
 * shared by all frames and may be changed from inside a hook: removal only empties an entry, and
 * the next addHook sweeps the empty ones out.
 */
#include "platform/core/player.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "base/log.hpp"
#include "platform/core/application.hpp"
#include "platform/core/detail/lifecycle.hpp"
#include "platform/core/detail/routine_runner.hpp"
#include "platform/core/time.hpp"

namespace plat {

namespace {

struct HookEntry {
  std::uint64_t id;
  int order;
  // Empty once removed; the entry itself stays in the list until a later addHook.
  Player::Hook hook;
};

constexpr std::size_t phaseCount = 7;
std::array<std::vector<HookEntry>, phaseCount> hooks;
std::uint64_t nextHookId = 1;

// Fixed steps are taken while the fixed clock is not behind the frame clock;
// the tolerance keeps float frame times such as 0.05 from losing a step to rounding.
constexpr double stepTolerance = 1e-6;

std::chrono::steady_clock::time_point lastFrameStart;
bool haveLastFrame = false;

// Asked again before each call, since an earlier hook of the same phase may have removed this one.
bool registered(const std::vector<HookEntry>& list, std::uint64_t id) {
  return std::any_of(list.begin(), list.end(), [id](const HookEntry& e) { return e.id == id && e.hook; });
}

void runHooks(PlayerPhase phase) {
  const auto& list = hooks[static_cast<std::size_t>(phase)];
  // The hooks of the phase as it begins: a hook may add or remove hooks, and
  // the list shifts under it. Added ones run from the next frame on; removed
  // ones no longer run.
  std::vector<std::pair<std::uint64_t, Player::Hook>> due;
  due.reserve(list.size());
  for (const HookEntry& e : list)
    if (e.hook) due.emplace_back(e.id, e.hook);
  for (const auto& [id, hook] : due) {
    if (!registered(list, id)) continue;
    // A hook that throws a standard exception is logged, and the remaining hooks of the phase
    // still run.
    try {
      hook();
    } catch (const std::exception& e) {
      base::Log::error(std::string("Player: a frame hook failed: ") + e.what());
    }
  }
}

}  // namespace

Player::HookId Player::addHook(PlayerPhase phase, Hook hook, int order) {
  auto& list = hooks[static_cast<std::size_t>(phase)];
  std::erase_if(list, [](const HookEntry& e) { return !e.hook; });
  HookEntry entry{nextHookId++, order, std::move(hook)};
  // upper_bound finds the place after entries of equal order: with orders 0, 0, 5 a new 0 goes to
  // index 2, which keeps registration order among equals.
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [](int o, const HookEntry& e) { return o < e.order; });
  list.insert(at, std::move(entry));
  return HookId{entry.id};
}

void Player::removeHook(HookId id) {
  // Ids start at 1, so a default HookId matches nothing. Emptying instead of erasing leaves the
  // positions in the lists intact.
  for (auto& list : hooks)
    for (auto& entry : list)
      if (entry.id == id.id) entry.hook = nullptr;
}

void Player::setVirtualFrameTime(float seconds) {
  // Written as a negated comparison so that NaN is refused as well.
  if (!(seconds > 0.0f)) {
    base::Log::error("Player::setVirtualFrameTime: the frame time must be above 0, not " +
                     std::to_string(seconds));
    return;
  }
  virtualFrameTime_ = seconds;
}

void Player::setRealtime(bool realtime) {
  realtime_ = realtime;
  // Forgets the last frame's start, so the first realtime frame uses the virtual frame time
  // instead of measuring the gap since some earlier frame.
  haveLastFrame = false;
}

void Player::frame() {
  auto now = std::chrono::steady_clock::now();
  float dt = virtualFrameTime_;
  if (realtime_ && haveLastFrame) dt = std::chrono::duration<float>(now - lastFrameStart).count();
  lastFrameStart = now;
  haveLastFrame = true;
  frame(dt);
}

void Player::frame(float unscaledDeltaTime) {
  if (inFrame_) {
    base::Log::error("Player::frame: a frame is already running");
    return;
  }
  inFrame_ = true;
  ++Time::frameCount_;
  runHooks(PlayerPhase::FrameStart);

  float dt = std::max(unscaledDeltaTime, 0.0f);
  Time::unscaledDeltaTime_ = dt;
  Time::unscaledTime_ += dt;
  // The cap applies before scaling and only to scaled time: after a long stall unscaledTime_ still
  // advances by the full amount.
  Time::deltaTime_ = std::min(dt, Time::maximumDeltaTime_) * Time::timeScale_;
  Time::time_ += Time::deltaTime_;

  runHooks(PlayerPhase::Input);
  detail::Lifecycle::runPendingStarts();

  // With clocks at zero, a 0.02 step and scaled frames of 0.05, the first frame takes two steps
  // (0.02, 0.04) and the second three (0.06, 0.08, 0.10).
  while (Time::fixedTime_ + Time::fixedDeltaTime_ <= Time::time_ + stepTolerance) {
    Time::fixedTime_ += Time::fixedDeltaTime_;
    Time::inFixedStep_ = true;
    detail::Lifecycle::runFixedUpdates();
    runHooks(PlayerPhase::FixedStep);
    Time::inFixedStep_ = false;
  }

  detail::Lifecycle::runUpdates();
  detail::RoutineRunner::resumeFramePhase();
  runHooks(PlayerPhase::Animation);
  detail::Lifecycle::runLateUpdates();
  runHooks(PlayerPhase::Layout);
  detail::Lifecycle::runOnGui();
  runHooks(PlayerPhase::Gui);
  detail::RoutineRunner::resumeEndOfFrame();
  detail::Lifecycle::flushDestroys();
  runHooks(PlayerPhase::FrameEnd);
  detail::Lifecycle::releaseMemory();
  inFrame_ = false;
  // Finishing the quit comes after inFrame_ is cleared, so it runs outside the frame.
  if (Application::isQuitting()) Application::finishQuit();
}

int Player::run(int maxFrames, const std::function<bool()>& until) {
  for (int i = 0; i < maxFrames; ++i) {
    // Checked before each frame, so a quit during frame i is reported as i + 1 frames run.
    if (Application::isQuitting()) return i;
    frame();
    if (until && until()) return i + 1;
  }
  return maxFrames;
}

void Player::resetForTests() {
  inFrame_ = false;
  realtime_ = false;
  virtualFrameTime_ = 1.0f / 60.0f;
  haveLastFrame = false;
}

}  // namespace plat
