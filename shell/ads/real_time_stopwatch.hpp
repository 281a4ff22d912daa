#pragma once
// A stopwatch of the engine's unscaled time: real time in a windowed run, the
// virtual frame clock in a headless one, so that advertisement pacing repeats
// exactly from run to run. It ignores the time scale (a paused game still counts).

namespace TheGame::Scripts::Services::Ads {

class RealTimeStopwatch {
 public:
  /// Keeps running when it runs already.
  void Start();
  /// From zero, running.
  void Restart();
  double ElapsedSeconds() const;

 private:
  double startedAt = 0.0;
  double accumulated = 0.0;
  bool running = false;
};

}  // namespace TheGame::Scripts::Services::Ads
