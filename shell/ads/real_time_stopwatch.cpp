/*
 * Measures time as the difference between two readings of the engine's unscaled clock, so nothing
 * needs updating each frame.
 */
#include "shell/ads/real_time_stopwatch.hpp"

#include "platform/core/time.hpp"

namespace TheGame::Scripts::Services::Ads {

void RealTimeStopwatch::Start() {
  if (running) return;
  startedAt = plat::Time::unscaledTime();
  running = true;
}

void RealTimeStopwatch::Restart() {
  accumulated = 0.0;
  // Start() returns early while running, so without this the old start time would stay.
  running = false;
  Start();
}

double RealTimeStopwatch::ElapsedSeconds() const {
  return running ? accumulated + (plat::Time::unscaledTime() - startedAt) : accumulated;
}

}  // namespace TheGame::Scripts::Services::Ads
