#include "bridge/tween/tween_system.hpp"

#include "ecs/d_time.hpp"

namespace Nuvak::Tween {

using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::TransformComp;

void TweenSystem::Update() {
  const float deltaTime = Nuvak::Ecs::DTime::deltaTime;
  tweenFilter.ForEach([deltaTime](Entity entity, TransformComp& transformComp, TweenComp& tweenComp) {
    bool advanced = false;
    // By index, holding the timeline and looking the object up each time: a
    // callback may change the list or destroy the object.
    for (std::size_t i = 0; i < tweenComp.timeLines.size(); ++i) {
      plat::Transform* transform = transformComp.transform.get();
      if (transform == nullptr) break;
      const std::shared_ptr<TimeLine> timeLine = tweenComp.timeLines[i];
      if (timeLine->Done()) continue;
      timeLine->Update(entity, deltaTime, *transform);
      advanced = true;
      if (!entity.IsAlive()) return;
    }
    if (!advanced && entity.IsAlive()) entity.RemoveComponent<TweenComp>();
  });
}

}  // namespace Nuvak::Tween
