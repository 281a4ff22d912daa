/*
 * Keeps posted callbacks in one shared queue, each with a due time and a running number; the
 * frame-start hook takes out the due ones, sorts them and calls them.
 */
#include "platform/sdk/sdk_callbacks.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "base/log.hpp"
#include "platform/core/time.hpp"

namespace plat {

void SdkCallbacks::post(std::function<void()> callback, float delaySeconds) {
  if (!callback) return;
  if (!hook_) hook_ = Player::addHook(PlayerPhase::FrameStart, [] { runDue(); });
  const double delay = std::isnan(delaySeconds) ? 0.0 : std::max(0.0, static_cast<double>(delaySeconds));
  queue_.push_back({static_cast<double>(Time::unscaledTime()) + delay, nextOrder_++, std::move(callback)});
}

void SdkCallbacks::runDue() {
  const double now = Time::unscaledTime();
  std::vector<Entry> due;
  // Due entries leave queue_ before a callback runs, as a callback may post and so change the
  // vector.
  std::erase_if(queue_, [&](Entry& e) {
    if (e.due > now) return false;
    due.push_back(std::move(e));
    return true;
  });
  // Callbacks due at 2.0, 1.5 and 2.0 with orders 0, 1 and 2 run as 1, 0, 2.
  std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Entry& e : due) {
    try {
      e.callback();
    } catch (const std::exception& error) {
      base::Log::error(std::string("SdkCallbacks: a callback failed: ") + error.what());
    }
  }
}

void SdkCallbacks::resetForTests() {
  queue_.clear();
  nextOrder_ = 0;
}

}  // namespace plat
