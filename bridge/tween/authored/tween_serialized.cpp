/*
 * Builds a TweenComp from authored timelines. For each timeline a pose starts at the object's
 * current transform, is passed to every item's GetTween, and is then moved to that step's end, so
 * the next step starts where this one stops.
 */
#include "bridge/tween/authored/tween_serialized.hpp"

#include "bridge/tween/end_pose.hpp"
#include "bridge/tween/tween_comp.hpp"
#include "ecs/world.hpp"

namespace Nuvak::Tween {

void TweenSerialized::Action(Nuvak::Ecs::World&, Nuvak::Ecs::Entity entity) {
  const plat::Transform& objectTransform = transform();
  TweenComp tweenComp;
  for (const TimelineData& timelineData : timeLineDataList) {
    auto timeLine =
        std::make_shared<TimeLine>(timelineData.isLocal, timelineData.loopType, timelineData.loopCount);
    tweenComp.timeLines.push_back(timeLine);
    // Read again for each timeline, in the space it will write, so timelines do not chain onto one
    // another.
    plat::Vector3 position =
        timelineData.isLocal ? objectTransform.localPosition() : objectTransform.position();
    plat::Quaternion rotation =
        timelineData.isLocal ? objectTransform.localRotation() : objectTransform.rotation();
    plat::Vector3 scale = objectTransform.localScale();
    for (const TweenDataItem& item : timelineData.tweens) {
      if (!item.data) continue;
      std::shared_ptr<ITween> tween = item.data->GetTween(position, scale, rotation);
      // Taken before the move below empties tween.
      ITween& step = *tween;
      timeLine->AddTween(std::move(tween), item.data->duration);
      AdvanceToEnd(step, position, rotation, scale);
    }
  }
  entity.AddComponent(std::move(tweenComp));
}

}  // namespace Nuvak::Tween
