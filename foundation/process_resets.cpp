/*
 * Adds one reset callback for each piece of static state this library keeps, after the lower
 * layers have added theirs.
 */
#include "foundation/process_resets.hpp"

#include "base/process_state.hpp"
#include "ecs/process_resets.hpp"
#include "foundation/popup/animated_canvas.hpp"
#include "foundation/save/save_file.hpp"
#include "foundation/timers/watch.hpp"
#include "platform/process_resets.hpp"

namespace NuvakLib {

void registerProcessResets() {
  plat::registerProcessResets();
  Nuvak::Ecs::registerProcessResets();
  using base::ProcessState;
  ProcessState::add(Utils::Watch::ResetForTests);
  ProcessState::add(DataManagement::SaveFile::ResetSaveFolderPathForTests);
  // The counter is a plain public static, so a small lambda sets it back to zero.
  ProcessState::add([] { UI::AnimatedCanvas::ActivePopupNumber = 0; });
}

}  // namespace NuvakLib
