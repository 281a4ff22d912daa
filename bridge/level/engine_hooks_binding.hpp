#pragma once

namespace Nuvak::NuvakEcsYondraIntegration {

/// Points the core's engine hooks at the engine: the scaled frame time, and
/// whether the primary pointer button (or the first touch) went down this frame.
/// The level host calls it when it wakes; calling it again is harmless.
void InstallEngineHooks();

}  // namespace Nuvak::NuvakEcsYondraIntegration
