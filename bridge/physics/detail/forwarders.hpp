#pragma once

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::detail {

/// Puts a Forwarder aimed at target on the object of every collider of the
/// owner's children (active objects; triggers only when asked). The engine
/// calls every script of an object for each of its colliders' contacts, so an
/// object gets one forwarder, however many colliders it has; a forwarder left
/// there by an earlier set-up whose target is gone is aimed again rather than
/// joined by another.
template <class Forwarder, class ColliderT, class Target>
void AddForwarders(const plat::Component& owner, Target& target, plat::Ref<Target> Forwarder::*aim,
                   bool triggersOnly) {
  for (ColliderT* collider : owner.getComponentsInChildren<ColliderT>()) {
    plat::GameObject& object = collider->gameObject();
    if (&object == &owner.gameObject() || (triggersOnly && !collider->isTrigger())) continue;
    Forwarder* idle = nullptr;
    bool aimed = false;
    for (Forwarder* forwarder : object.template getComponents<Forwarder>()) {
      if ((forwarder->*aim).get() == &target) aimed = true;
      if (!(forwarder->*aim)) idle = forwarder;
    }
    if (aimed) continue;
    Forwarder& forwarder = idle != nullptr ? *idle : object.template addComponent<Forwarder>();
    forwarder.*aim = plat::Ref<Target>(target);
  }
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::PhysicsIntegration::detail
