/*
 * Ties an entity to an engine navigation agent; the reference is its only data, authored as agent.
 */
#pragma once

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/nav/nav_mesh_agent.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

struct NavAgentComp : Nuvak::Ecs::IComponent {
  plat::Ref<plat::NavMeshAgent> agent;

  template <class V>
  void fields(V& v) {
    v("agent", agent);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
