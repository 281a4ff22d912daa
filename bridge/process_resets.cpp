/*
 * Runs the foundation's own registration first, then adds the static resets of FilterExtensions
 * and TweenFactory, so one call covers both layers.
 */
#include "bridge/process_resets.hpp"

#include "base/process_state.hpp"
#include "bridge/extensions/filter_extensions.hpp"
#include "bridge/tween/tween_factory.hpp"
#include "foundation/process_resets.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

void registerProcessResets() {
  NuvakLib::registerProcessResets();
  base::ProcessState::add(&FilterExtensions::ResetForTests);
  base::ProcessState::add(&Nuvak::Tween::TweenFactory::ResetForTests);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
