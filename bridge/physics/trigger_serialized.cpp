/*
 * Builds the trigger listener for an authored object: it adds the buffering TriggerMono, aims
 * child forwarders at it where needed, and returns a component pointing to it.
 */
#include "bridge/physics/trigger_serialized.hpp"

#include "bridge/physics/detail/forwarders.hpp"
#include "bridge/physics/trigger_child_mono.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

std::any TriggerSerialized::GetComponentData(Nuvak::Ecs::World&) {
  // Created first because the forwarders and the returned component both refer to it.
  TriggerMono& mono = gameObject().addComponent<TriggerMono>();
  if (getComponent<plat::Rigidbody>() == nullptr)
    detail::AddForwarders<TriggerChildMono, plat::Collider>(*this, mono, &TriggerChildMono::triggerMono,
                                                            true);
  TriggerComp triggerComp;
  triggerComp.triggerMono = mono;
  return triggerComp;
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
