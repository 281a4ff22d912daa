/*
 * Gives an entity its authored NavAgentComp at set-up, with nothing added to the base.
 */
#pragma once

#include "bridge/authoring/serialized_component.hpp"
#include "bridge/components/nav_agent_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

class NavAgentSerialized : public SerializedComponent<NavAgentComp> {};

}  // namespace Nuvak::NuvakEcsYondraIntegration
