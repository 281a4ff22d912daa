#pragma once
// The one declaration of a class's fields. Every component and authored type
// lists its fields once, in order, in a member template:
//
//   template <class V> void fields(V& v) {
//     Base::fields(v);                 // a derived class lists its base's first
//     v("speed", speed);
//     v("target", target);             // Ref<T>: remapped by clones, resolved by readers
//     v("points", points);             // std::vector of any supported type
//     v("settings", settings);         // a nested struct with its own fields()
//   }
//
// That one list drives cloning (references into the clone are remapped), scene
// and template reading, and dumps. A visitor is a FieldVisitor subclass that
// overrides the hooks it cares about; v(name, field) dispatches by field type:
//   bool, int32, int64, float, double, std::string, Vector2, Vector2Int, Vector3,
//   Vector4, Quaternion, Color          -> visit(name, value&)
//   enums                               -> visitEnum (names from an ADL
//                                          `fieldEnumNames(E)` when declared)
//   Ref<T>                              -> visitRef(name, ref, RefType::of<T>())
//   std::shared_ptr<A>, A an Asset      -> visitAsset(name, asset, typeid(A))
//   std::vector<E>                      -> beginList / one visit per element / endList
//   a type with fields(V&)              -> beginObject / its fields / endObject
// Elements of a list are visited with an empty name.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/ref_type.hpp"
#include "platform/math/color.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector2.hpp"
#include "platform/math/vector2_int.hpp"
#include "platform/math/vector3.hpp"
#include "platform/math/vector4.hpp"

namespace plat {

class FieldVisitor;

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
  t.fields(v);
};

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) {
  { fieldEnumNames(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

template <class T>
struct IsAssetPtr : std::false_type {};
template <class A>
requires std::derived_from<A, Asset>
struct IsAssetPtr<std::shared_ptr<A>> : std::true_type {
  using Target = A;
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class Alloc>
struct IsVector<std::vector<E, Alloc>> : std::true_type {
  using Element = E;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void visit(std::string_view, bool&) {}
  virtual void visit(std::string_view, std::int32_t&) {}
  virtual void visit(std::string_view, std::int64_t&) {}
  virtual void visit(std::string_view, float&) {}
  virtual void visit(std::string_view, double&) {}
  virtual void visit(std::string_view, std::string&) {}
  virtual void visit(std::string_view, Vector2&) {}
  virtual void visit(std::string_view, Vector2Int&) {}
  virtual void visit(std::string_view, Vector3&) {}
  virtual void visit(std::string_view, Vector4&) {}
  virtual void visit(std::string_view, Quaternion&) {}
  virtual void visit(std::string_view, Color&) {}
  /// An enum as its integer value; `names` holds the enumerator names by value
  /// (empty when the enum declares none).
  virtual void visitEnum(std::string_view, int& /*value*/, std::span<const std::string_view> /*names*/) {}
  virtual void visitRef(std::string_view, UntypedRef&, const RefType&) {}
  /// `asset` must end up null, of dynamic type `type` or of a kind of it
  /// (AssetRegistry::addKind).
  virtual void visitAsset(std::string_view, std::shared_ptr<Asset>& /*asset*/,
                          const std::type_info& /*type*/) {}
  /// A nested object; false skips its fields (and endObject).
  virtual bool beginObject(std::string_view) { return true; }
  virtual void endObject() {}
  /// A list whose current length is `size`; returns the length it is to have
  /// (a reader returns the authored count). endList follows the elements.
  virtual std::size_t beginList(std::string_view, std::size_t size) { return size; }
  virtual void endList() {}

  template <class T>
  void operator()(std::string_view name, T& field);
};

template <class T>
void FieldVisitor::operator()(std::string_view name, T& field) {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, std::int32_t> ||
                std::is_same_v<U, std::int64_t> || std::is_same_v<U, float> || std::is_same_v<U, double> ||
                std::is_same_v<U, std::string> || std::is_same_v<U, Vector2> ||
                std::is_same_v<U, Vector2Int> || std::is_same_v<U, Vector3> || std::is_same_v<U, Vector4> ||
                std::is_same_v<U, Quaternion> || std::is_same_v<U, Color>) {
    visit(name, field);
  } else if constexpr (std::is_enum_v<U>) {
    int value = static_cast<int>(field);
    if constexpr (HasEnumNames<U>) {
      visitEnum(name, value, fieldEnumNames(field));
    } else {
      visitEnum(name, value, {});
    }
    field = static_cast<U>(value);
  } else if constexpr (IsRef<U>::value) {
    visitRef(name, field, RefType::of<typename IsRef<U>::Target>());
  } else if constexpr (IsAssetPtr<U>::value) {
    using A = typename IsAssetPtr<U>::Target;
    std::shared_ptr<Asset> asset = field;
    visitAsset(name, asset, typeid(A));
    field = std::dynamic_pointer_cast<A>(asset);
  } else if constexpr (IsVector<U>::value) {
    static_assert(!std::is_same_v<typename IsVector<U>::Element, bool>, "use std::vector<int> for flags");
    std::size_t n = beginList(name, field.size());
    field.resize(n);
    for (auto& element : field) (*this)(std::string_view{}, element);
    endList();
  } else if constexpr (HasFields<U>) {
    if (beginObject(name)) {
      field.fields(*this);
      endObject();
    }
  } else {
    static_assert(sizeof(U) == 0, "this field type is not supported by FieldVisitor");
  }
}

/// Visits the declared fields of an authored value (nothing when it declares none).
template <class T>
void visitFields(T& value, FieldVisitor& visitor) {
  if constexpr (HasFields<T>) value.fields(visitor);
}

}  // namespace plat
