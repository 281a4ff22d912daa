#pragma once
// Ref<T>: a weak handle to an engine object (slot + generation). It tests false
// once the object is destroyed; using a dead or empty handle throws
// MissingReferenceError. Components and ECS data hold Refs, never raw pointers.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "base/type_name.hpp"
#include "platform/core/missing_reference_error.hpp"
#include "platform/core/object.hpp"
#include "platform/core/object_registry.hpp"

namespace plat {

/// The type-independent part of a handle (what the field visitor remaps).
class UntypedRef {
 public:
  constexpr UntypedRef() = default;
  explicit UntypedRef(const Object* object) noexcept { assign(object); }

  /// The object when alive, else null.
  Object* object() const noexcept { return ObjectRegistry::lookup(slot_, generation_); }
  /// True when the handle was never assigned (or assigned null).
  bool empty() const noexcept { return generation_ == 0; }
  explicit operator bool() const noexcept { return object() != nullptr; }

  void assign(const Object* object) noexcept {
    if (object != nullptr && object->alive()) {
      slot_ = ObjectRegistry::slotOf(*object);
      generation_ = ObjectRegistry::generationOf(slot_);
    } else {
      slot_ = 0;
      generation_ = 0;
    }
  }

  /// Same object (two handles to one destroyed object are still equal).
  friend bool operator==(const UntypedRef& a, const UntypedRef& b) noexcept {
    return a.slot_ == b.slot_ && a.generation_ == b.generation_;
  }
  std::size_t hash() const noexcept { return (std::size_t{slot_} << 32) ^ generation_; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

template <class T>
class Ref : public UntypedRef {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(const T* object) noexcept : UntypedRef(asObject(object)) {}
  Ref(const T& object) noexcept : UntypedRef(asObject(&object)) {}
  template <class U>
  requires std::derived_from<U, T> Ref(const Ref<U>& other)
  noexcept : UntypedRef(other.get()) {}

  /// The object when alive, else null.
  T* get() const noexcept { return static_cast<T*>(object()); }
  T& operator*() const { return checked(); }
  T* operator->() const { return &checked(); }

  /// Null and destroyed both compare equal to nullptr.
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a; }
  friend bool operator==(const Ref& a, const Ref& b) noexcept {
    return static_cast<const UntypedRef&>(a) == static_cast<const UntypedRef&>(b);
  }

 private:
  static const Object* asObject(const T* object) noexcept { return object; }
  T& checked() const {
    if (T* p = get()) return *p;
    if (empty())
      throw MissingReferenceError("Ref<" + base::shortTypeName<T>() + ">: the handle has not been assigned");
    throw MissingReferenceError("Ref<" + base::shortTypeName<T>() +
                                ">: the object has been destroyed but is still being accessed");
  }
};

/// The handle as a handle to a derived (or other) class: null when the object is
/// not a T or is gone.
template <class T, class U>
Ref<T> refCast(const Ref<U>& ref) noexcept {
  return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace plat

template <class T>
struct std::hash<plat::Ref<T>> {
  std::size_t operator()(const plat::Ref<T>& ref) const noexcept { return ref.hash(); }
};
