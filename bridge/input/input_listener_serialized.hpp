#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/input/input_listener_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

/// Makes the entity an input listener; nothing is authored.
class InputListenerSerialized : public SerializedComponent<InputListenerComp> {
 public:
  InputListenerSerialized() = default;
  InputListenerSerialized(const InputListenerSerialized& other) = default;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
