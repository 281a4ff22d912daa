#pragma once
// Returns the whole platform core to its start state between tests: every
// object destroyed (templates and kept ones too), routines, time, scenes,
// project settings, application settings, input and screen reset. Frame hooks
// stay installed.

namespace plat::testkit {

void resetEngine();

}  // namespace plat::testkit
