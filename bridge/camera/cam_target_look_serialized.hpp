/*
 * Authors a CamTargetLookComp on a scene object; the base applies Default() before scene values.
 */
#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/camera/cam_target_look_comp.hpp"

namespace Nuvak::CameraSystems {

class CamTargetLookSerialized
    : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<CamTargetLookComp> {};

}  // namespace Nuvak::CameraSystems
