#pragma once
// A scene object: one transform (always its first component), a name, a tag, a
// layer (0 to 31), an active-self flag and its components in the order added.
// Scene objects are owned by the engine: create them with GameObject::create,
// end them with destroy / destroyImmediate, hold them through Ref<GameObject>.
//
// Searches over a hierarchy are depth-first pre-order (the object, then each
// child's subtree in child order) and skip inactive objects unless asked.

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/component_type.hpp"
#include "platform/core/object.hpp"

namespace plat {

class GameObject final : public Object {
 public:
  /// A new active root object in the active scene, with a Transform.
  static GameObject& create(std::string name = "New Game Object");
  /// The same with a transform of a derived class (a UI rectangle transform).
  template <std::derived_from<Transform> T>
  static GameObject& createWithTransform(std::string name) {
    return create(std::move(name), ComponentType::of<T>());
  }
  /// The same with the transform class given at run time (authored data).
  static GameObject& create(std::string name, const ComponentType& transformType);

  ~GameObject() override;

  const std::string& name() const override { return name_; }
  void setName(std::string name) override { name_ = std::move(name); }
  std::string_view typeName() const override { return "GameObject"; }

  Transform& transform() const { return *transform_; }

  const std::string& tag() const { return tag_; }
  /// The tag must be one of the project's tags; an unknown tag is logged and ignored.
  void setTag(std::string_view tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  int layer() const { return layer_; }
  /// 0 to 31; another value is logged and ignored.
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  /// It and all its ancestors are active-self.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activation wakes and enables the scripts that become active; deactivation
  /// disables them and stops their routines.
  void setActive(bool active);

  /// The scene the object belongs to (its root's; see SceneRegistry).
  int scene() const { return scene_; }

  /// Adds a component; on an active object it is awoken (and enabled) at once.
  template <class T>
  requires std::derived_from<T, Component> T& addComponent() {
    return static_cast<T&>(addComponent(ComponentType::of<T>()));
  }
  /// The same by run-time type (authored data). Adding a transform throws PlatformError.
  Component& addComponent(const ComponentType& type);

  int componentCount() const { return static_cast<int>(components_.size()); }
  /// Component by index in add order (0 is the transform); out of range throws PlatformError.
  Component& componentAt(int index) const;

  /// The first component of class T (or derived), else null.
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  /// On this object and its descendants.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  /// On this object, then its parent, and so on up.
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const;

 private:
  friend class detail::Lifecycle;
  friend class Transform;
  struct Key {};

 public:
  GameObject(Key, std::string name);

 private:
  template <class T, class F>
  bool visitTree(bool includeInactive, F&& f) const;
  // Hierarchy steps for the templates above (Transform may be incomplete here).
  int childObjectCount() const;
  const GameObject& childObject(int index) const;
  const GameObject* parentObject() const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  int scene_ = 0;
  std::size_t storeIndex_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

// Calls f(T&) for every T in the subtree, pre-order; stops when f returns true.
template <class T, class F>
bool GameObject::visitTree(bool includeInactive, F&& f) const {
  if (!includeInactive && !activeInHierarchy_) return false;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()))
      if (f(*t)) return true;
  for (int i = 0, n = childObjectCount(); i < n; ++i)
    if (childObject(i).visitTree<T>(includeInactive, f)) return true;
  return false;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  visitTree<T>(includeInactive, [&](T& t) {
    found = &t;
    return true;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  visitTree<T>(includeInactive, [&](T& t) {
    out.push_back(&t);
    return false;
  });
  return out;
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
  for (const GameObject* go = this; go != nullptr; go = go->parentObject()) {
    if (!includeInactive && !go->activeInHierarchy_) continue;
    if (T* found = go->getComponent<T>()) return found;
  }
  return nullptr;
}

// Component's shorthands.
template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}
template <class T>
std::vector<T*> Component::getComponents() const {
  return gameObject_->getComponents<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
  return gameObject_->getComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent(bool includeInactive) const {
  return gameObject_->getComponentInParent<T>(includeInactive);
}

}  // namespace plat

// Every user of GameObject also uses its transform.
#include "platform/core/transform.hpp"
