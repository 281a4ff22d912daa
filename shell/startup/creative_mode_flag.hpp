#pragma once
// The device preference "creative_mode_on" (1: the creative tools are on). The
// creative tools switch it; gameplay's creative-mode activation exposes it as its
// CreativeModeOn property, and the attribution start reads it.

namespace TheGame::Scripts {

struct CreativeModeFlag {
  static constexpr const char* Key = "creative_mode_on";

  /// True exactly when the stored value is 1.
  static bool On();
  /// Stores the flag and saves the preferences at once.
  static void Set(bool on);
};

}  // namespace TheGame::Scripts
