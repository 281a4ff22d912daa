/*
 * Carries a tracked pose past a step; a channel the step lacks keeps its value.
 */
#include "bridge/tween/end_pose.hpp"

#include "bridge/tween/i_position_tween.hpp"
#include "bridge/tween/i_rotation_tween.hpp"
#include "bridge/tween/i_scale_tween.hpp"

namespace Nuvak::Tween {

void AdvanceToEnd(ITween& step, plat::Vector3& position, plat::Quaternion& rotation, plat::Vector3& scale) {
  // Position goes first: FollowAndRotatePathTween's rotation reads the segment its position update
  // stored.
  if (auto* p = dynamic_cast<IPositionTween*>(&step)) position = p->Update(1.0f);
  if (auto* r = dynamic_cast<IRotationTween*>(&step)) rotation = r->Update(1.0f);
  if (auto* s = dynamic_cast<IScaleTween*>(&step)) scale = s->Update(1.0f);
}

}  // namespace Nuvak::Tween
