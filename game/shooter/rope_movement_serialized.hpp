#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "game/shooter/rope_movement_comp.hpp"

namespace TheGame::Scripts {

/// Gives an entity an empty RopeMovementComp; firing fills it at run time.
class RopeMovementSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<RopeMovementComp> {
 public:
  RopeMovementSerialized() = default;
  RopeMovementSerialized(const RopeMovementSerialized&) = default;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
  }
};

}  // namespace TheGame::Scripts
