/*
 * Creates scene objects and guards changes to their tag, layer, active flag and components.
 * Ownership, waking and activation go through Lifecycle: creation makes the object, then its
 * transform, and attaches it, while addComponent attaches and then reports the addition so the
 * component can wake. Bad tags and layers are logged and leave the object as it was; a wrong
 * component type or index throws.
 */
#include "platform/core/game_object.hpp"

#include <string>

#include "base/log.hpp"
#include "platform/core/detail/lifecycle.hpp"
#include "platform/core/platform_error.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/core/scene_registry.hpp"

namespace plat {

GameObject::GameObject(Key, std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::create(std::string name) {
  return create(std::move(name), ComponentType::of<Transform>());
}

GameObject& GameObject::create(std::string name, const ComponentType& transformType) {
  // The object first, so its instance id comes before its transform's.
  GameObject& object = detail::Lifecycle::makeObject(std::move(name));
  auto transform = transformType.create();
  if (dynamic_cast<Transform*>(transform.get()) == nullptr) {
    // The object is already in the store, so it has to be destroyed before the throw or it would
    // stay there without a transform.
    detail::Lifecycle::destroyNow(object);
    throw PlatformError("GameObject::create: " + transformType.name() + " is not a Transform");
  }
  detail::Lifecycle::attach(object, std::move(transform), transformType);
  return object;
}

void GameObject::setTag(std::string_view tag) {
  if (!ProjectSettings::hasTag(tag)) {
    base::Log::error("GameObject::setTag: the tag \"" + std::string(tag) + "\" is not defined (on " + name_ +
                     ")");
    return;
  }
  tag_ = tag;
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer >= ProjectSettings::layerCount) {
    base::Log::error("GameObject::setLayer: layer " + std::to_string(layer) + " is outside 0 to 31 (on " +
                     name_ + ")");
    return;
  }
  layer_ = layer;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Set first, because refreshActive recomputes the hierarchy flags from it.
  activeSelf_ = active;
  detail::Lifecycle::refreshActive(*this);
}

Component& GameObject::addComponent(const ComponentType& type) {
  auto component = type.create();
  // Checked before attaching, so a refused type leaves the object unchanged; the new component is
  // freed as the exception unwinds.
  if (dynamic_cast<Transform*>(component.get()) != nullptr)
    throw PlatformError("GameObject::addComponent: " + toString() + " already has its one Transform");
  Component& added = detail::Lifecycle::attach(*this, std::move(component), type);
  detail::Lifecycle::componentAdded(added);
  return added;
}

Component& GameObject::componentAt(int index) const {
  if (index < 0 || index >= componentCount())
    throw PlatformError("GameObject::componentAt: index " + std::to_string(index) + " is out of range on " +
                        toString());
  return *components_[static_cast<std::size_t>(index)];
}

// transform_ must be set before this or the two steps below are called.
int GameObject::childObjectCount() const { return transform_->childCount(); }

const GameObject& GameObject::childObject(int index) const {
  return transform_->getChild(index).gameObject();
}

const GameObject* GameObject::parentObject() const {
  return transform_->parent() != nullptr ? &transform_->parent()->gameObject() : nullptr;
}

}  // namespace plat
