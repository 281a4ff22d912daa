#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "game/shooter/threw_rope_comp.hpp"

namespace TheGame::Scripts {

/// Gives an entity an empty ThrewRopeComp; anchoring fills it at run time.
class ThrewRopeSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<ThrewRopeComp> {
 public:
  ThrewRopeSerialized() = default;
  ThrewRopeSerialized(const ThrewRopeSerialized&) = default;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
  }
};

}  // namespace TheGame::Scripts
