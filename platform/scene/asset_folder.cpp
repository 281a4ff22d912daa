#include "platform/scene/asset_folder.hpp"

namespace plat {

std::optional<std::filesystem::path> AssetFolder::file(std::string_view relative) {
  // A NUL would end the name the system sees early, picking another file.
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  const std::filesystem::path rel(relative);
  if (rel.has_root_path()) return std::nullopt;
  for (const auto& part : rel) {
    if (part == "..") return std::nullopt;
  }
  return path_ / rel;
}

}  // namespace plat
