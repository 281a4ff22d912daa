/*
 * Turns resource paths into file names and passes templates and assets on to the libraries that
 * keep them, while text is read afresh on each call. The existence check ahead of each read
 * separates a quiet miss from a failure worth logging.
 */
#include "platform/scene/resources.hpp"

#include <array>

#include "base/log.hpp"
#include "platform/io/files.hpp"
#include "platform/scene/asset_folder.hpp"
#include "platform/scene/authored_data_error.hpp"
#include "platform/scene/detail/asset_library.hpp"
#include "platform/scene/detail/authored_file.hpp"
#include "platform/scene/detail/template_library.hpp"

namespace plat {

namespace {
std::string resourceFile(std::string_view path, std::string_view extension) {
  // The path may contain folders: "ui/Menu" with ".prefab.json" gives
  // "resources/ui/Menu.prefab.json".
  return "resources/" + std::string(path) + std::string(extension);
}
}  // namespace

GameObject* Resources::load(std::string_view path) {
  const std::string file = resourceFile(path, ".prefab.json");
  if (!detail::authoredFileExists(file)) return nullptr;
  try {
    return &detail::TemplateLibrary::load(file);
  } catch (const AuthoredDataError& e) {
    base::Log::error(std::string("Resources: ") + e.what());
    return nullptr;
  }
}

std::shared_ptr<Asset> Resources::loadAsset(std::string_view path, const AssetType& type) {
  const std::string file = resourceFile(path, ".asset.json");
  if (!detail::authoredFileExists(file)) return nullptr;
  try {
    return detail::AssetLibrary::load(file, std::string(path), type);
  } catch (const AuthoredDataError& e) {
    base::Log::error(std::string("Resources: ") + e.what());
    return nullptr;
  }
}

std::optional<std::string> Resources::loadText(std::string_view path) {
  for (std::string_view extension : std::array<std::string_view, 3>{".tsv", ".txt", ".json"}) {
    const std::string file = resourceFile(path, extension);
    if (!detail::authoredFileExists(file)) continue;
    std::string error;
    auto text = Files::readAllText(*AssetFolder::file(file), &error);
    if (!text) base::Log::error("Resources: " + error);
    // The first existing file settles the result even if reading it failed: an unreadable .tsv
    // gives an empty result and the .txt is not tried.
    return text;
  }
  return std::nullopt;
}

void Resources::resetForTests() {
  detail::TemplateLibrary::resetForTests();
  detail::AssetLibrary::resetForTests();
}

}  // namespace plat
