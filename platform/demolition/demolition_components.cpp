/*
 * Enters the rigid and shatter component types in the component registry, each under the name by
 * which authored data refers to it.
 */
#include "platform/demolition/demolition_components.hpp"

#include "platform/core/component_type.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_shatter.hpp"
#include "platform/demolition/demolition_sound.hpp"

namespace plat {

void registerDemolitionComponents() {
  ComponentRegistry::add<DemolitionRigid>("DemolitionRigid");
  ComponentRegistry::add<DemolitionShatter>("DemolitionShatter");
}

}  // namespace plat
