#pragma once
// The unlock of creative mode, run by the activation system on the pause
// screen: holding the currency counter for 5 s of real time (whatever the game
// speed) asks for the tools password in a masked field, and the moment the
// typed text's digest matches, creative mode is switched on and saved. No
// button confirms, a wrong text shows no message, and the attempts are not
// limited. The typed text is wiped on unlock and when the unlock goes with
// its level; it is never logged or shown.

#include <string>
#include <string_view>

#include "foundation/timers/timer.hpp"

namespace plat {
class RectTransform;
}

namespace TheGame::Scripts::CreativeMode {

class CreativeModeUnlock {
 public:
  static constexpr float PressDuration = 5.0f;
  static constexpr int PasswordMaxLength = 128;

  NuvakLib::Utils::Timer pressTimer{PressDuration};
  bool askPassword = false;
  std::string password;

  CreativeModeUnlock() = default;
  CreativeModeUnlock(const CreativeModeUnlock&) = delete;
  CreativeModeUnlock& operator=(const CreativeModeUnlock&) = delete;
  ~CreativeModeUnlock();

  /// The device preference "creative_mode_on".
  static bool CreativeModeOn();
  /// Stores the flag and saves the preferences at once.
  static void SetCreativeModeOn(bool on);
  /// The MD5 digest of the input's ASCII bytes as 32 upper-case hex digits.
  static std::string Hash(std::string_view input);

  /// One frame's hold of one counter (its UI rectangle; null for none): the
  /// timer advances by the unscaled frame time while the primary button is
  /// held with the pointer on the counter, else it restarts. Nothing while the
  /// password is asked.
  void UpdateHold(const plat::RectTransform* counter);

  /// The GUI callback's body on a canvas of that size: the masked password
  /// field while it is asked. True once the typed password matches: creative
  /// mode is then on and saved, and the typed text wiped.
  bool OnGui(int width, int height);
};

}  // namespace TheGame::Scripts::CreativeMode
