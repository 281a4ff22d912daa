#pragma once
// A component of a scene object. Every component receives the lifecycle calls
// (awake, onEnable, onDisable, onDestroy) by the rules of the object model, so
// engine components (bodies, colliders, renderers, canvases) can follow their
// object's activation; scripts (Script) add the frame calls.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component_type.hpp"
#include "platform/core/object.hpp"

namespace plat {

class GameObject;
class Transform;
namespace detail {
class Lifecycle;
}

class Component : public Object {
 public:
  /// The owning scene object (a component never exists unattached once added).
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  /// A component's name is its object's name.
  const std::string& name() const override;
  void setName(std::string name) override;
  std::string_view typeName() const override { return componentType().name(); }
  const ComponentType& componentType() const { return *type_; }

  const std::string& tag() const;
  bool compareTag(std::string_view tag) const;

  /// Shorthands for the same calls on gameObject().
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const;

  /// Whether awake has run (it runs once, when the object is first active).
  bool awoken() const { return awoken_; }

 protected:
  Component() = default;
  /// A copy for a clone: same field values, not attached, not awoken.
  Component(const Component& other) : Object(other) {}

  // Lifecycle calls, made by the object model only.
  /// Once, when the object is first active in the hierarchy (also when disabled).
  virtual void awake() {}
  /// When the component becomes enabled and its object active (after awake).
  virtual void onEnable() {}
  /// When it is disabled, its object deactivated, or before onDestroy.
  virtual void onDisable() {}
  /// Once, when it is actually destroyed; only after awake.
  virtual void onDestroy() {}
  /// Whether onEnable applies: always for plain components, `enabled` for behaviours.
  virtual bool lifecycleEnabled() const { return true; }

 private:
  friend class GameObject;
  friend class detail::Lifecycle;
  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool awoken_ = false;
  bool enabledCalled_ = false;
  bool destroyed_ = false;
};

}  // namespace plat

// The shorthand templates need GameObject; including it here (after Component)
// lets either header be included first.
#include "platform/core/game_object.hpp"
