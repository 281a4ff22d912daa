/*
 * Turns a long press into a password prompt and a matching password into the stored creative mode
 * flag. UpdateHold feeds the timer until it latches askPassword; from then on OnGui draws the
 * field and compares digests on every pass. Both share askPassword, which nothing here sets back
 * to false.
 */
#include "shell/creative/creative_mode_unlock.hpp"

#include "platform/core/time.hpp"
#include "platform/gui/gui_layout.hpp"
#include "platform/input/input.hpp"
#include "platform/math/rect.hpp"
#include "platform/text/md5.hpp"
#include "platform/ui/rect_transform_utility.hpp"
#include "shell/startup/creative_mode_flag.hpp"
#include "shell/tools/login_password.hpp"

namespace TheGame::Scripts::CreativeMode {

CreativeModeUnlock::~CreativeModeUnlock() { LoginPassword::Wipe(password); }

bool CreativeModeUnlock::CreativeModeOn() { return CreativeModeFlag::On(); }

void CreativeModeUnlock::SetCreativeModeOn(bool on) { CreativeModeFlag::Set(on); }

std::string CreativeModeUnlock::Hash(std::string_view input) { return plat::md5UpperHex(input); }

void CreativeModeUnlock::UpdateHold(const plat::RectTransform* counter) {
  // Once the prompt is up, letting go of the counter can no longer restart the timer or withdraw
  // it.
  if (askPassword) return;
  const plat::Vector3 pointer = plat::Input::mousePosition();
  const bool held =
      plat::Input::getMouseButton(0) && counter != nullptr &&
      plat::RectTransformUtility::rectangleContainsScreenPoint(*counter, {pointer.x, pointer.y});
  if (held)
    pressTimer.Update(plat::Time::unscaledDeltaTime());
  else
    pressTimer.Restart();
  askPassword = pressTimer.Done();
}

bool CreativeModeUnlock::OnGui(int width, int /*height*/) {
  if (!askPassword) return false;
  // Centred across the canvas: a width of 450 puts the left edge at 75, leaving 75 units on the
  // right.
  plat::GuiLayout::beginArea({static_cast<float>(width) / 2.0f - 150.0f, 150.0f, 300.0f, 300.0f});
  plat::GuiLayout::passwordField(password, PasswordMaxLength, {plat::GuiLayout::height(25.0f)});
  plat::GuiLayout::endArea();
  std::string digest = Hash(password);
  const bool unlocked = LoginPassword::DigestMatches(digest, LoginPassword::Digest());
  // Wiped before the result is tested, so the failing path clears the digest too.
  LoginPassword::Wipe(digest);
  if (!unlocked) return false;
  LoginPassword::Wipe(password);
  SetCreativeModeOn(true);
  return true;
}

}  // namespace TheGame::Scripts::CreativeMode
