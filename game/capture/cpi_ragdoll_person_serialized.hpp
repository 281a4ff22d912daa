#pragma once

#include "bridge/authoring/serialized_tag.hpp"
#include "game/capture/cpi_ragdoll_person_tag.hpp"

namespace TheGame::Scripts::cpiScripts {

/// Marks a person that turns into a ragdoll when something collides with it.
class CpiRagdollPersonSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedTag<CpiRagdollPersonTag> {
 public:
  CpiRagdollPersonSerialized() = default;
  CpiRagdollPersonSerialized(const CpiRagdollPersonSerialized&) = default;
};

}  // namespace TheGame::Scripts::cpiScripts
