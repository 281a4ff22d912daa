#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "game/capture/cpi_ragdoll_comp.hpp"

namespace TheGame::Scripts::cpiScripts {

/// Authors a person that turns into a ragdoll when it loses the ground: its
/// animated object, its two leg points and the length of the ground test.
class CpiRagdollSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<CpiRagdollComp> {
 public:
  CpiRagdollSerialized() = default;
  CpiRagdollSerialized(const CpiRagdollSerialized&) = default;
};

}  // namespace TheGame::Scripts::cpiScripts
