#include "bridge/process_resets.hpp"

#include "base/process_state.hpp"
#include "bridge/extensions/filter_extensions.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

void registerProcessResets() { base::ProcessState::add(&FilterExtensions::ResetForTests); }

}  // namespace Nuvak::NuvakEcsYondraIntegration
