#pragma once

#include "ecs/system.hpp"

namespace TheGame::Scripts::CreativeMode {

/// The test overlay: advertisement timing and frame rate.
class TestSystem : public Nuvak::Ecs::System {};

}  // namespace TheGame::Scripts::CreativeMode
