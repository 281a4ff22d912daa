#pragma once
// Run-time information about a component class: its name, how to make one, how
// to copy one for a clone, and its declared fields. ComponentType::of<T>() exists
// for every class ever added; ComponentRegistry adds a name lookup for the types
// that authored data may name (registered explicitly, in a fixed order).

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/type_name.hpp"
#include "platform/core/field_visitor.hpp"

namespace plat {

class Component;

class ComponentType {
 public:
  using Create = std::unique_ptr<Component> (*)();
  using Clone = std::unique_ptr<Component> (*)(const Component&);
  using VisitFields = void (*)(Component&, FieldVisitor&);

  template <class T>
  static ComponentType& of();

  /// The registered name, else the class's unqualified name.
  const std::string& name() const { return name_; }
  const std::type_info& type() const { return *type_; }

  /// A new default-constructed component (not attached). Throws PlatformError
  /// when the class is not default-constructible.
  std::unique_ptr<Component> create() const;
  /// A copy of a component of this class (not attached). Throws PlatformError
  /// when the class is not copy-constructible.
  std::unique_ptr<Component> clone(const Component& original) const;
  /// Visits the component's declared fields (nothing when it declares none).
  void visitFields(Component& component, FieldVisitor& visitor) const { visit_(component, visitor); }
  bool hasFields() const { return hasFields_; }
  bool copyable() const { return clone_ != nullptr; }

 private:
  friend class ComponentRegistry;
  ComponentType(const std::type_info& type, Create create, Clone clone, VisitFields visit, bool hasFields)
      : name_(base::shortTypeName(type)),
        type_(&type),
        create_(create),
        clone_(clone),
        visit_(visit),
        hasFields_(hasFields) {}

  std::string name_;
  const std::type_info* type_;
  Create create_;
  Clone clone_;
  VisitFields visit_;
  bool hasFields_;
};

template <class T>
ComponentType& ComponentType::of() {
  static_assert(std::derived_from<T, Component>);
  Create create = nullptr;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    create = [] { return std::unique_ptr<Component>(new T()); };
  Clone clone = nullptr;
  if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
    clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
  VisitFields visit = [](Component& c, FieldVisitor& v) {
    if constexpr (HasFields<T>) static_cast<T&>(c).fields(v);
  };
  static ComponentType type(typeid(T), create, clone, visit, HasFields<T>);
  return type;
}

/// Component types by name, for authored data. Registration is explicit (one
/// function per library, called in a fixed order); the name must be unique.
class ComponentRegistry {
 public:
  /// Registers T under `name` (which also becomes its type name). Registering
  /// the same type under the same name again is harmless; a clash throws PlatformError.
  template <class T>
  static void add(std::string name) {
    add(ComponentType::of<T>(), std::move(name));
  }
  static void add(ComponentType& type, std::string name);

  /// The type registered under the name, else null.
  static const ComponentType* find(std::string_view name);
  /// Every registered type in registration order.
  static const std::vector<const ComponentType*>& all() { return types_; }

 private:
  static inline std::vector<const ComponentType*> types_;
};

}  // namespace plat
