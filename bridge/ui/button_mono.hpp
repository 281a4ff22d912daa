#pragma once

#include "platform/core/script.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::UI {

/// Remembers a click until UISystem turns it into ButtonClickedTag.
class ButtonMono : public plat::Script {
 public:
  ButtonMono() = default;
  ButtonMono(const ButtonMono& other) : plat::Script(other) {}

  bool clicked = false;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::UI
