#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "game/shooter/shooter_movement_comp.hpp"

namespace TheGame::Scripts {

/// Gives a shooter its ShooterMovementComp; the values are written at level set-up.
class ShooterMovementSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<ShooterMovementComp> {
 public:
  ShooterMovementSerialized() = default;
  ShooterMovementSerialized(const ShooterMovementSerialized&) = default;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
  }
};

}  // namespace TheGame::Scripts
