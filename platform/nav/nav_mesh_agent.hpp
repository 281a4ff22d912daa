#pragma once
// A navigation agent. No navigation mesh exists on this platform: the agent is
// an opaque handle that game components can hold and switch on and off.

#include "platform/core/behaviour.hpp"

namespace plat {

class NavMeshAgent final : public Behaviour {
 public:
  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent& other) = default;
};

}  // namespace plat
