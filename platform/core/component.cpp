/*
 * Answers a component's name, tag and transform from its owning object, so these calls need an
 * attached component: gameObject_ is null before that. Switching a behaviour goes on to Lifecycle,
 * which decides whether a call is due.
 */
#include "platform/core/component.hpp"

#include "platform/core/behaviour.hpp"
#include "platform/core/detail/lifecycle.hpp"
#include "platform/core/game_object.hpp"

namespace plat {

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::setName(std::string name) { gameObject_->setName(std::move(name)); }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::compareTag(std::string_view tag) const { return gameObject_->compareTag(tag); }

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored first, so that onEnable or onDisable already reads the new value.
  enabled_ = enabled;
  detail::Lifecycle::enabledChanged(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

}  // namespace plat
