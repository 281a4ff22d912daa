/*
 * Authors a CamTargetFollowComp on a scene object; new ones start from that type's Default().
 */
#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/camera/cam_target_follow_comp.hpp"

namespace Nuvak::CameraSystems {

class CamTargetFollowSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<CamTargetFollowComp> {};

}  // namespace Nuvak::CameraSystems
