/*
 * Authors the ropes' settings with the base class alone, since RopeComp holds plain values that
 * need no conversion.
 */
#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "game/shooter/rope_comp.hpp"

namespace TheGame::Scripts {

class RopeSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<RopeComp> {
 public:
  RopeSerialized() = default;
  RopeSerialized(const RopeSerialized&) = default;
};

}  // namespace TheGame::Scripts
