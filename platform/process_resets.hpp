#pragma once
// The platform's process-wide state in the reset registry (see
// base::ProcessState), for every platform library in one place: every object
// destroyed (templates and kept ones too) with the scene manager's pending
// loads and the loaded templates and assets, routines, time, scenes, project
// and application settings, the frame loop's settings, input and screen, the
// 3D and 2D physics scenes, demolition's play flag and sounds, debug lines and
// the render target, the preference store and the data folder. Frame hooks stay
// installed. Registers the base library's resets first.

namespace plat {

void registerProcessResets();

}  // namespace plat
