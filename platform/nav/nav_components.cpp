/*
 * Adds NavMeshAgent to the component registry under its text name.
 */
#include "platform/nav/nav_components.hpp"

#include "platform/core/component_type.hpp"
#include "platform/nav/nav_mesh_agent.hpp"

namespace plat {

void registerNavComponents() { ComponentRegistry::add<NavMeshAgent>("NavMeshAgent"); }

}  // namespace plat
