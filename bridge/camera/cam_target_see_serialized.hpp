/*
 * Authors a CamTargetSeeComp on a scene object, starting from a box of size 1.
 */
#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/camera/cam_target_see_comp.hpp"

namespace Nuvak::CameraSystems {

class CamTargetSeeSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<CamTargetSeeComp> {};

}  // namespace Nuvak::CameraSystems
