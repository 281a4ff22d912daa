/*
 * Fills the inherited component with the animator before the base class supplies the value;
 * without an animator it logs and leaves the component as it was.
 */
#include "bridge/authoring/animator_serialized.hpp"

#include "base/log.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

std::any AnimatorSerialized::GetComponentData(Nuvak::Ecs::World& world) {
  if (!animator) {
    base::Log::error("Please attach an animator to , " + gameObject().name() + "'s view");
    return SerializedComponent<AnimatorComp>::GetComponentData(world);
  }
  component.animator = animator;
  // Drops the listener of an earlier set-up when listenIk is now off.
  component.ikListener = nullptr;
  if (listenIk) component.ikListener = animator->gameObject().addComponent<IKListenerMono>();
  return SerializedComponent<AnimatorComp>::GetComponentData(world);
}

}  // namespace Nuvak::NuvakEcsYondraIntegration
