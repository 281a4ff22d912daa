#pragma once

namespace Nuvak::NuvakEcsYondraIntegration {

/// Adds the bridge's process-wide resets to base::ProcessState.
void registerProcessResets();

}  // namespace Nuvak::NuvakEcsYondraIntegration
