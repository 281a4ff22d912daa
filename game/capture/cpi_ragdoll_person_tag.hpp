#pragma once

#include "ecs/i_tag.hpp"

namespace TheGame::Scripts::cpiScripts {

/// A person that turns into a ragdoll when something collides with it.
struct CpiRagdollPersonTag : Nuvak::Ecs::ITag {};

}  // namespace TheGame::Scripts::cpiScripts
