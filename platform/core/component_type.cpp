/*
 * Makes and copies components through the function pointers a ComponentType holds, and keeps the
 * list of types that can be found by name. A null pointer marks a class that cannot be made or
 * copied, and create or clone then throws.
 */
#include "platform/core/component_type.hpp"

#include "platform/core/component.hpp"
#include "platform/core/platform_error.hpp"

namespace plat {

std::unique_ptr<Component> ComponentType::create() const {
  if (create_ == nullptr)
    throw PlatformError("ComponentType::create: " + name_ + " is not default-constructible");
  return create_();
}

std::unique_ptr<Component> ComponentType::clone(const Component& original) const {
  if (clone_ == nullptr) throw PlatformError("ComponentType::clone: " + name_ + " cannot be copied");
  return clone_(original);
}

// All checks come before the first change, so a clash leaves the type's name and the list as they
// were.
void ComponentRegistry::add(ComponentType& type, std::string name) {
  for (const ComponentType* t : types_) {
    if (t == &type) {
      if (t->name_ == name) return;
      throw PlatformError("ComponentRegistry::add: " + type.name_ + " is already registered as " + t->name_);
    }
    if (t->name_ == name)
      throw PlatformError("ComponentRegistry::add: the name " + name + " is already taken");
  }
  type.name_ = std::move(name);
  // Only the address is kept, so the type must stay where it is.
  types_.push_back(&type);
}

const ComponentType* ComponentRegistry::find(std::string_view name) {
  for (const ComponentType* t : types_)
    if (t->name_ == name) return t;
  return nullptr;
}

}  // namespace plat
