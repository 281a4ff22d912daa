#pragma once

#include "ecs/i_tag.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// Tag: a follower (ParentComp, ParentTransformComp) takes its parent's position only.
struct ParentNoRotationSyncComp : Nuvak::Ecs::ITag {};

}  // namespace Nuvak::NuvakEcsYondraIntegration
