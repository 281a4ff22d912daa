#pragma once

#include <vector>

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/ui/button_comp.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/button.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::UI {

/// Makes the entity a button: a new ButtonMono on the object that every click
/// of `buttons` (left empty: every button on the object) marks. A click that
/// arrives once the ButtonMono is gone is dropped.
class ButtonSerialized : public SerializedComponent<ButtonComp> {
 public:
  ButtonSerialized() = default;
  ButtonSerialized(const ButtonSerialized& other) = default;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("buttons", buttons);
  }
  std::any GetComponentData(Nuvak::Ecs::World& world) override;

  std::vector<plat::Ref<plat::Button>> buttons;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::UI
