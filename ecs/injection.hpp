#pragma once
// An object registered with SystemManager::Inject, and a system's pointer
// field that injection may fill. A field of type F* takes an object of type
// T when a T* converts to an F* (the same class, a derived class, or a class
// implementing F), decided by the language's own conversion rules.

#include <string>
#include <typeindex>

#include "base/type_name.hpp"

namespace Nuvak::Ecs {

class Injection {
 public:
  template <class T>
  static Injection Of(T& object) {
    return Injection(std::type_index(typeid(T)), base::shortTypeName<T>(),
                     const_cast<void*>(static_cast<const void*>(&object)),
                     [](void* p) { throw static_cast<T*>(p); });
  }

  std::type_index type;
  std::string typeName;

 private:
  friend class InjectedField;
  Injection(std::type_index type, std::string typeName, void* object, void (*throwPointer)(void*))
      : type(type), typeName(std::move(typeName)), object_(object), throwPointer_(throwPointer) {}

  void* object_;
  /// Throws the object as a T*; a handler for F* catches it exactly when T* converts to F*.
  void (*throwPointer_)(void*);
};

class InjectedField {
 public:
  template <class F>
  explicit InjectedField(F*& field) : field_(&field), assign_(&Assign<F>) {}

  /// Stores the object in the field when its type fits; true when stored.
  bool TryAssign(const Injection& injection) const { return assign_(field_, injection); }

 private:
  template <class F>
  static bool Assign(void* field, const Injection& injection) {
    try {
      injection.throwPointer_(injection.object_);
    } catch (F* object) {
      *static_cast<F**>(field) = object;
      return true;
    } catch (...) {
    }
    return false;
  }

  void* field_;
  bool (*assign_)(void*, const Injection&);
};

}  // namespace Nuvak::Ecs
