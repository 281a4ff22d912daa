#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::Other {

/// Offers the store-review prompt at the configured level.
class RateUsSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::Other
