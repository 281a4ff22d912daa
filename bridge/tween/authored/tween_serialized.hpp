#pragma once

#include <vector>

#include "bridge/authoring/serialized_action.hpp"
#include "bridge/tween/authored/timeline_data.hpp"

namespace Nuvak::Tween {

/// Authored animations: at set-up the entity gets a TweenComp (replacing any)
/// with one timeline per TimelineData, each step made from the pose the steps
/// before it leave, as the builder does.
class TweenSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedAction {
 public:
  TweenSerialized() = default;
  TweenSerialized(const TweenSerialized& other) = default;

  void Action(Nuvak::Ecs::World& world, Nuvak::Ecs::Entity entity) override;

  template <class V>
  void fields(V& v) {
    v("timeLineDataList", timeLineDataList);
  }

  std::vector<TimelineData> timeLineDataList;
};

}  // namespace Nuvak::Tween
