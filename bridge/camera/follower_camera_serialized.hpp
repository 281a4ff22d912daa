/*
 * Tags an entity as the follower camera at set-up; the tag carries no data.
 */
#pragma once

#include "bridge/authoring/serialized_tag.hpp"
#include "bridge/camera/follower_cam_tag_comp.hpp"

namespace Nuvak::CameraSystems {

class FollowerCameraSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedTag<FollowerCamTagComp> {
};

}  // namespace Nuvak::CameraSystems
