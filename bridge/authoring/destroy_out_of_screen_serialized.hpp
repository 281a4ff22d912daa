/*
 * Lets a scene object author a DestroyOutOfScreenComp, with SerializedComponent's behaviour left
 * unchanged.
 */
#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/components/destroy_out_of_screen_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

class DestroyOutOfScreenSerialized : public SerializedComponent<DestroyOutOfScreenComp> {};

}  // namespace Nuvak::NuvakEcsYondraIntegration
