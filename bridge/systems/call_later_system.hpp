#pragma once

#include "bridge/components/call_later_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Systems {

/// Counts CallLaterComp down with the frame time in its PreUpdate; at the first
/// PreUpdate that finds the timer at or below 0 it removes the component and then
/// runs the action, so an action that adds a new CallLaterComp keeps it.
class CallLaterSystem : public Nuvak::Ecs::System {
 public:
  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("callLaterFilter", callLaterFilter); }
  void PreUpdate() override;

  Nuvak::Ecs::Filter<CallLaterComp> callLaterFilter;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Systems
