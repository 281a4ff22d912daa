// Animator controllers in their JSON form, read and then played: every state
// entered by play and cross-fade, every parameter set, and the layers advanced
// through their transitions.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzz_support.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/animator_state_machine.hpp"
#include "platform/io/json.hpp"

namespace {

// Runs in stages on one machine, so each stage starts from whatever state the previous one left
// behind.
void play(const std::shared_ptr<const plat::AnimatorController>& controller) {
  plat::AnimatorStateMachine machine;
  machine.setController(controller);
  for (const auto& parameter : controller->parameters()) {
    // Bools are flipped because setting the default again would change nothing; each other
    // parameter type is sent as a trigger.
    if (parameter.type == plat::AnimatorController::ParameterType::Bool)
      machine.setBool(parameter.nameHash, !parameter.defaultBool);
    else
      machine.setTrigger(parameter.nameHash);
  }
  // Twenty frames at 60 per second, a third of a second in all, let transitions react to the
  // parameters before states are entered directly.
  for (int step = 0; step < 20; ++step) machine.update(1.0f / 60.0f);
  for (int layer = 0; layer < machine.layerCount(); ++layer) {
    // The layer count comes from the machine but the states from the controller, so the index
    // relies on the machine having no more layers than the controller.
    for (const auto& state : controller->layers()[static_cast<std::size_t>(layer)].states) {
      machine.play(state.nameHash, layer, 0.5f);
      machine.update(state.length);
      machine.crossFade(state.nameHash, 0.25f, layer, 0.0f);
      machine.update(0.1f);
      (void)machine.currentState(layer);
      (void)machine.nextState(layer);
    }
  }
  // One very long step exercises a large time jump after the short ones.
  machine.update(1000.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::begin();
  const plat::JsonParseResult parsed = plat::parseJson(fuzz::text(data, size));
  // Rejected input returns 0 like any other, so a parse failure does not count as a finding.
  if (!parsed.ok()) return 0;
  if (const auto controller = plat::AnimatorController::fromJson(parsed.value, "Fuzz")) play(controller);
  return 0;
}
