/*
 * Separates pointer sampling from its source: InputSystem asks an implementation for press,
 * position, release and UI state.
 */
#pragma once

#include "platform/math/vector3.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Input {

/// Where InputSystem takes the pointer from.
class IInputHandler {
 public:
  // Virtual so that deleting through this interface runs the implementation's destructor.
  virtual ~IInputHandler() = default;
  virtual bool InputOnUI() = 0;
  virtual bool FingerDownThisFrame() = 0;
  virtual plat::Vector3 FingerScreenPos() = 0;
  virtual bool FingerDown() = 0;
  virtual bool IsFingerUpThisFrame() = 0;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Input
