/*
 * Lets a scene object author a DestroyLaterComp, using SerializedComponent's behaviour unchanged.
 */
#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/components/destroy_later_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

class DestroyLaterSerialized : public SerializedComponent<DestroyLaterComp> {};

}  // namespace Nuvak::NuvakEcsYondraIntegration
