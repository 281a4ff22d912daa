#pragma once

#include "bridge/components/transform_comp.hpp"
#include "ecs/system.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::Systems {

/// Gives a scene object back when its entity goes: registers CustomReset as the
/// reset hook of TransformComp. Without it no scene object is ever released.
class TransformSystem : public Nuvak::Ecs::System {
 public:
  void PreAwake() override;

  /// A pooled view goes back to its pool (its entity becomes Entity::Null); any other
  /// live object is destroyed. The component is cleared either way.
  static void CustomReset(TransformComp& transformComp);
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::Systems
