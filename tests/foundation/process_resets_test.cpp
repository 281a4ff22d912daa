// The foundation's process-wide state, and the platform's below it, is back at
// its start after the registered resets run.

#include "foundation/process_resets.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/process_state.hpp"
#include "foundation/foundation_exception.hpp"
#include "foundation/popup/animated_canvas.hpp"
#include "foundation/save/save_file.hpp"
#include "foundation/timers/watch.hpp"
#include "platform/core/time.hpp"
#include "platform/io/files.hpp"
#include "tests/foundation/foundation_test.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace {

using NuvakLib::DataManagement::SaveFile;
using NuvakLib::UI::AnimatedCanvas;
using NuvakLib::Utils::Watch;
using ProcessResetsTest = NuvakLib::test::FoundationTest;

// Each case changes one piece of state, runs the resets and then asks whether that state is back
// at its start.
TEST_F(ProcessResetsTest, TheRegisteredResetsReturnEveryStateToItsStart) {
  plat::testing::TempFolder temp;
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<bool()> atStart;
  };
  const std::vector<Case> cases = {
      {"running stopwatches", [] { Watch::StartWatch(); },
       [] {
         // Stopping a watch when none is running throws, so the exception is the sign that the
         // watch started by this case was dropped.
         try {
           Watch::StopWatch("none");
           return false;
         } catch (const NuvakLib::FoundationException&) {
           return true;
         }
       }},
      {"the save folder",
       [&] {
         // The folder is asked for while the temporary path is set, so that a path remembered from
         // this call would show up after the reset.
         plat::Files::setPersistentDataPath(temp.path());
         (void)SaveFile::SaveFolderPath();
       },
       [&] { return SaveFile::SaveFolderPath() != temp.path() / "Save"; }},
      {"active popups", [] { AnimatedCanvas::ActivePopupNumber = 3; },
       [] { return AnimatedCanvas::ActivePopupNumber == 0; }},
      {"the platform's state", [] { plat::Time::setTimeScale(0.5f); },
       [] { return plat::Time::timeScale() == 1.0f; }},
  };
  for (const Case& c : cases) {
    c.change();
    // Registration is repeated in each round, so the loop also covers registering more than once
    // before a reset.
    NuvakLib::registerProcessResets();
    base::ProcessState::resetAll();
    // The name tells which state was left over, as the cases share this one check.
    EXPECT_TRUE(c.atStart()) << c.what;
  }
}

}  // namespace
