/*
 * Authoring wrapper that adds nothing but default construction and copying to SerializedTag; the
 * tag type given to the base is its whole content.
 */
#pragma once

#include "bridge/authoring/serialized_tag.hpp"
#include "game/camera/destruction_cam_tag.hpp"

namespace TheGame::Scripts {

/// Marks a camera with DestructionCamTag.
class DestructionCamTagSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedTag<DestructionCamTag> {
 public:
  DestructionCamTagSerialized() = default;
  DestructionCamTagSerialized(const DestructionCamTagSerialized&) = default;
};

}  // namespace TheGame::Scripts
