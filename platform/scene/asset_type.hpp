#pragma once
// Run-time information about an Asset class, so that authored data can make
// and read one: AssetType::of<A>() for any class, and AssetRegistry for what
// asset fields (std::shared_ptr<A>) may name in authored data:
//   "asset:PATH"    PATH.asset.json read as the field's class, which must be added;
//   "PREFIX:NAME"   an asset made by the loader added for PREFIX, once per run
//                   (registerPlatformTypes adds those of the platform's materials,
//                   clips, animator controllers and meshes).
// A field of an abstract class reads "asset:PATH" through its kinds: the
// classes added with addKind<Base, A>(), of which the file names one by its
// class name in the member "type" ({"type": "HookUpgrade", ...}).
// Registration is explicit, in a fixed order at start-up.

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/type_name.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/field_visitor.hpp"

namespace plat {

struct AssetType {
  const std::type_info* type;
  std::string name;
  std::shared_ptr<Asset> (*create)();
  void (*visitFields)(Asset&, FieldVisitor&);

  template <class A>
  requires std::derived_from<A, Asset> && std::default_initializable<A>
  static const AssetType& of() {
    static const AssetType type{
        &typeid(A), base::shortTypeName<A>(), [] { return std::shared_ptr<Asset>(std::make_shared<A>()); },
        [](Asset& asset, FieldVisitor& v) { plat::visitFields(static_cast<A&>(asset), v); }};
    return type;
  }
};

class AssetRegistry {
 public:
  template <class A>
  static void add() {
    types_.insert_or_assign(std::type_index(typeid(A)), &AssetType::of<A>());
  }
  /// The registered class of a field's declared asset type, else null.
  static const AssetType* find(const std::type_info& type) {
    const auto it = types_.find(std::type_index(type));
    return it == types_.end() ? nullptr : it->second;
  }

  /// Adds A as a kind of Base: a field of class Base accepts an asset file whose
  /// "type" is A's class name.
  template <class Base, class A>
  requires std::derived_from<A, Base> && std::derived_from<Base, Asset>
  static void addKind() {
    std::vector<const AssetType*>& kinds = kinds_[std::type_index(typeid(Base))];
    const AssetType* kind = &AssetType::of<A>();
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
  }
  /// The kind of `base` called `name`, else null.
  static const AssetType* findKind(const std::type_info& base, std::string_view name) {
    const auto it = kinds_.find(std::type_index(base));
    if (it == kinds_.end()) return nullptr;
    for (const AssetType* kind : it->second)
      if (kind->name == name) return kind;
    return nullptr;
  }
  static bool hasKinds(const std::type_info& base) { return kinds_.contains(std::type_index(base)); }
  /// Whether an asset of class `type` may fill a field of class `field`: the same
  /// class, or one of its kinds.
  static bool fits(const std::type_info& type, const std::type_info& field) {
    if (type == field) return true;
    const auto it = kinds_.find(std::type_index(field));
    return it != kinds_.end() && std::any_of(it->second.begin(), it->second.end(),
                                             [&](const AssetType* kind) { return *kind->type == type; });
  }

  /// Makes the asset named NAME, or returns null and says why in `problem`.
  using Loader = std::function<std::shared_ptr<Asset>(std::string_view name, std::string& problem)>;
  /// Adds (or replaces) the loader of "prefix:NAME" references ("asset" is
  /// built in); an empty loader removes it.
  static void addLoader(std::string prefix, Loader loader) {
    if (loader)
      loaders_.insert_or_assign(std::move(prefix), std::move(loader));
    else
      loaders_.erase(prefix);
  }
  /// The loader added for the prefix, else null.
  static const Loader* findLoader(std::string_view prefix) {
    const auto it = loaders_.find(std::string(prefix));
    return it == loaders_.end() ? nullptr : &it->second;
  }

 private:
  static inline std::unordered_map<std::type_index, const AssetType*> types_;
  static inline std::unordered_map<std::string, Loader> loaders_;
  static inline std::unordered_map<std::type_index, std::vector<const AssetType*>> kinds_;
};

}  // namespace plat
