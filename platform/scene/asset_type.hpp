#pragma once
// Run-time information about an Asset class, so that authored data can make
// and read one: AssetType::of<A>() for any class, and AssetRegistry for what
// asset fields (std::shared_ptr<A>) may name in authored data:
//   "asset:PATH"    PATH.asset.json read as the field's class, which must be added;
//   "PREFIX:NAME"   an asset made by the loader added for PREFIX, once per run
//                   (registerPlatformTypes adds those of the platform's materials,
//                   clips, animator controllers and meshes).
// Registration is explicit, in a fixed order at start-up.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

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
};

}  // namespace plat
