#include "platform/scene/asset_folder.hpp"

namespace plat {

std::optional<std::filesystem::path> AssetFolder::file(std::string_view relative) {
  const std::filesystem::path rel(relative);
  if (relative.empty() || rel.has_root_path()) return std::nullopt;
  for (const auto& part : rel) {
    if (part == "..") return std::nullopt;
  }
  return path_ / rel;
}

}  // namespace plat
