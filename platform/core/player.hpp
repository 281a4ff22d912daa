#pragma once
// The frame loop. One frame, in order:
//   FrameStart hooks (pending scene loads); time advances;
//   Input hooks (input sample, UI pointer dispatch);
//   pending starts (of scripts awoken before this frame);
//   fixed steps, as many as the accumulated scaled time allows (none at time
//     scale 0), each: fixed updates, FixedStep hooks (physics step when
//     automatic, then trigger and collision calls);
//   updates (in the order scripts were awoken); routines (next frame, timed,
//     condition and async waits); Animation hooks (animators, particles, audio);
//   late updates; Layout hooks (layout, drawing); on-GUI calls; Gui hooks (the
//   GUI frame ends, a renderer draws it); end-of-frame routines; deferred destroys; FrameEnd hooks (debug
//   lines expire); after a frame in which Application::quit was called, the quit's end.
// Headless runs use virtual frames of 1/60 s unless set otherwise.
// Hooks are small ordered lists: lower `order` first, then registration order.

#include <cstdint>
#include <functional>

namespace plat {

class Script;

/// Run around each script's on-GUI call, so that the GUI layer can keep its
/// state (matrix, colour, groups) per call. `end` runs also when the call
/// throws. Each is read when the call needs it: installed during a call, the
/// end of that call already runs.
struct GuiCallHooks {
  void (*begin)(Script& script) = nullptr;
  void (*end)() = nullptr;
};

enum class PlayerPhase { FrameStart, Input, FixedStep, Animation, Layout, Gui, FrameEnd };

class Player {
 public:
  using Hook = std::function<void()>;

  struct HookId {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
  };
  static HookId addHook(PlayerPhase phase, Hook hook, int order = 0);
  static void removeHook(HookId id);

  /// At most one pair (the GUI layer's); an empty pair removes it.
  static void setGuiCallHooks(GuiCallHooks hooks) { guiCallHooks_ = hooks; }
  static const GuiCallHooks& guiCallHooks() { return guiCallHooks_; }

  /// One frame with the configured frame time (virtual, or measured when realtime).
  static void frame();
  /// One frame with the given unscaled frame time in seconds.
  static void frame(float unscaledDeltaTime);
  /// Runs frames; stops early once `until` holds after a frame, and runs none
  /// once the application quits. Returns the frames run.
  static int run(int maxFrames, const std::function<bool()>& until = {});

  static float virtualFrameTime() { return virtualFrameTime_; }
  static void setVirtualFrameTime(float seconds);
  /// Measured frame times from a steady clock in place of virtual ones.
  static void setRealtime(bool realtime);
  static bool realtime() { return realtime_; }

  /// Whether a frame is running.
  static bool inFrame() { return inFrame_; }

  /// Clears the frame state (not the hooks).
  static void resetForTests();

 private:
  static inline float virtualFrameTime_ = 1.0f / 60.0f;
  static inline bool realtime_ = false;
  static inline bool inFrame_ = false;
  static inline GuiCallHooks guiCallHooks_;
};

}  // namespace plat
