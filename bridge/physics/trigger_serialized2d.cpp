/*
 * Sets up listening for 2D trigger contacts: one new TriggerMono2D becomes the shared target of
 * the child forwarders and of the returned TriggerComp2D.
 */
#include "bridge/physics/trigger_serialized2d.hpp"

#include "bridge/physics/detail/forwarders.hpp"
#include "bridge/physics/trigger_child_mono2d.hpp"
#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration {

std::any TriggerSerialized2D::GetComponentData(Nuvak::Ecs::World&) {
  TriggerMono2D& mono = gameObject().addComponent<TriggerMono2D>();
  // Only a 2D rigid body counts here; a 3D one on the object does not stop the forwarders from
  // being added.
  if (getComponent<plat::Rigidbody2D>() == nullptr)
    detail::AddForwarders<TriggerChildMono2D, plat::Collider2D>(*this, mono, &TriggerChildMono2D::triggerMono,
                                                                true);
  TriggerComp2D triggerComp;
  triggerComp.triggerMono = mono;
  return triggerComp;
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration
