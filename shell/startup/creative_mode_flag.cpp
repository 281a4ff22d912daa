/*
 * Keeps an on/off switch as an integer preference, where a missing key reads as off.
 */
#include "shell/startup/creative_mode_flag.hpp"

#include "platform/io/prefs.hpp"

namespace TheGame::Scripts {

bool CreativeModeFlag::On() { return plat::Prefs::getInt(Key, 0) == 1; }

void CreativeModeFlag::Set(bool on) {
  plat::Prefs::setInt(Key, on ? 1 : 0);
  plat::Prefs::save();
}

}  // namespace TheGame::Scripts
