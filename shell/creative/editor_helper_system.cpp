/*
 * Switches test mode on at start and then polls two keys each frame, one flipping the overlay's
 * fold and one granting coins.
 */
#include "shell/creative/editor_helper_system.hpp"

#include "base/log.hpp"
#include "platform/input/input.hpp"
#include "shell/creative/test_system.hpp"
#include "shell/tools/test_currency.hpp"

namespace TheGame::Scripts::CreativeMode {

void EditorHelperSystem::Awake() { TestSystem::SetTestMode(true); }

void EditorHelperSystem::Update() {
  // The flag is static, so this reaches the overlay without a TestSystem instance.
  if (plat::Input::getKeyDown(plat::KeyCode::Alpha1)) TestSystem::hide = !TestSystem::hide;
  if (plat::Input::getKeyDown(plat::KeyCode::Alpha2)) {
    base::Log::info("Inter Fail Test");
    GrantTestCurrency(TestCurrency);
  }
}

}  // namespace TheGame::Scripts::CreativeMode
