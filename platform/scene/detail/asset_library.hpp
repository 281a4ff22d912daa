#pragma once
// The assets loaded from the asset folder, each once per run and shared.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/asset.hpp"
#include "platform/scene/asset_type.hpp"

namespace plat::detail {

class AssetLibrary {
 public:
  /// The asset of a file ("resources/DefLevelList.asset.json") as the given
  /// class, named `name`. Throws AuthoredDataError when the file is missing or
  /// bad, leads back to itself (see LoadScope), or was loaded before as another
  /// class.
  static std::shared_ptr<Asset> load(const std::string& file, const std::string& name, const AssetType& type);
  /// The same for a field of an abstract class: the file names the kind of
  /// `kindOf` to make in its member "type" (AssetRegistry::addKind). Throws
  /// AuthoredDataError as load does, and when "type" names no kind of it.
  static std::shared_ptr<Asset> loadKind(const std::string& file, const std::string& name,
                                         const std::type_info& kindOf);
  /// The asset of a "PREFIX:NAME" reference, made by the prefix's loader on
  /// first use. Null with `problem` set when the loader makes none.
  static std::shared_ptr<Asset> loadReference(const std::string& reference, std::string_view name,
                                              const AssetRegistry::Loader& loader, std::string& problem);
  /// The "PREFIX:NAME" reference an asset was made for, else empty.
  static std::string referenceOf(const Asset& asset);
  static void resetForTests() {
    loaded_.clear();
    referenced_.clear();
  }

 private:
  static inline std::unordered_map<std::string, std::shared_ptr<Asset>> loaded_;
  static inline std::unordered_map<std::string, std::shared_ptr<Asset>> referenced_;
};

}  // namespace plat::detail
