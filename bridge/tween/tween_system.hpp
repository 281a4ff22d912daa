#pragma once

#include "bridge/components/transform_comp.hpp"
#include "bridge/tween/tween_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"

namespace Nuvak::Tween {

/// Plays every entity's timelines by the frame time. A TweenComp none of whose
/// timelines was left to advance is removed, one frame after its last timeline
/// finished; so is one whose scene object is gone (nothing left to animate).
/// Step callbacks run inside the walk: the structural changes they make wait
/// for its end.
class TweenSystem : public Nuvak::Ecs::System {
 public:
  void Fields(Nuvak::Ecs::FieldVisitor& v) override { v("tweenFilter", tweenFilter); }
  void Update() override;

  Nuvak::Ecs::Filter<Nuvak::NuvakEcsYondraIntegration::TransformComp, TweenComp> tweenFilter;
};

}  // namespace Nuvak::Tween
