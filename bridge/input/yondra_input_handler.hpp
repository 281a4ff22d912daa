#pragma once

#include "bridge/input/i_input_handler.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

/// The engine's pointer: the primary button (or first touch) and its position,
/// and the current UI event system's pointer-over-UI test (false without one;
/// the first touch on mobile platforms, the mouse elsewhere). Scripted input
/// (plat::InputDriver) arrives here like real input.
class YondraInputHandler : public IInputHandler {
 public:
  bool InputOnUI() override;
  bool FingerDownThisFrame() override;
  plat::Vector3 FingerScreenPos() override;
  bool FingerDown() override;
  bool IsFingerUpThisFrame() override;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
