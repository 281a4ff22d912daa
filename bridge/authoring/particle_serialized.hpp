/*
 * Authors a ParticleComp on a scene object, using the base's stored value and id as they are.
 */
#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/components/particle_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

class ParticleSerialized : public SerializedComponent<ParticleComp> {};

}  // namespace Nuvak::NuvakEcsYondraIntegration
