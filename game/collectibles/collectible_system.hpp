#pragma once

#include "ecs/i_component.hpp"
#include "ecs/system.hpp"
#include "foundation/timers/timer.hpp"
#include "platform/math/vector3.hpp"

namespace TheGame::Scripts {

/// Flies coins to the currency counter, counts them and keeps the counter up to date.
class CollectibleSystem : public Nuvak::Ecs::System {
 public:
  /// A coin in flight.
  struct CollectedComp : Nuvak::Ecs::IComponent {
    /// World position when the flight started.
    plat::Vector3 startPos;
    /// The randomised control point.
    plat::Vector3 midPos;
    NuvakLib::Utils::Timer timer;
  };
};

}  // namespace TheGame::Scripts
