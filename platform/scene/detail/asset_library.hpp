#pragma once
// The assets loaded from the asset folder, each once per run and shared.

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/asset.hpp"
#include "platform/scene/asset_type.hpp"

namespace plat::detail {

class AssetLibrary {
 public:
  /// The asset of a file ("resources/DefLevelList.asset.json") as the given
  /// class, named `name`. Throws AuthoredDataError when the file is missing or
  /// bad, or was loaded before as another class.
  static std::shared_ptr<Asset> load(const std::string& file, const std::string& name, const AssetType& type);
  static void resetForTests() { loaded_.clear(); }

 private:
  static inline std::unordered_map<std::string, std::shared_ptr<Asset>> loaded_;
};

}  // namespace plat::detail
