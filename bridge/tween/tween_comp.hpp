#pragma once

#include <memory>
#include <vector>

#include "bridge/tween/time_line.hpp"
#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"

namespace Nuvak::Tween {

/// An entity's animation: timelines that run in parallel, in list order (a
/// channel written by a later one wins). The copies of a component that the
/// store makes share the timelines.
struct TweenComp : Nuvak::Ecs::IComponent {
  std::vector<std::shared_ptr<TimeLine>> timeLines;

  /// Advances every unfinished timeline by twice its total duration: plain and
  /// counted timelines end at their final pose with every callback run; an
  /// endless one only moves on. Stops when a callback kills the entity.
  void ForceComplete(Nuvak::Ecs::Entity entity);
};

}  // namespace Nuvak::Tween
