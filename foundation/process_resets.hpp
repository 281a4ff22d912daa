#pragma once
// The foundation library's process-wide state in the reset registry (see
// base::ProcessState): the running stopwatches of Watch, the save folder of
// SaveFile and the count of active popups. Registers the platform's and
// the core's resets first.

namespace NuvakLib {

void registerProcessResets();

}  // namespace NuvakLib
