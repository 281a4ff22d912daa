/*
 * Authors a CameraComp, whose engine camera reference comes straight from the scene data.
 */
#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/camera/camera_comp.hpp"

namespace Nuvak::CameraSystems {

class CameraSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<CameraComp> {};

}  // namespace Nuvak::CameraSystems
