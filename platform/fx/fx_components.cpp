/*
 * Adds the particle system component to the registry under its authored name.
 */
#include "platform/fx/fx_components.hpp"

#include "platform/core/component_type.hpp"
#include "platform/fx/particle_system.hpp"

namespace plat {

void registerFxComponents() { ComponentRegistry::add<ParticleSystem>("ParticleSystem"); }

}  // namespace plat
