/*
 * Loads assets on first use and hands out the same shared object afterwards. Two static maps hold
 * them: loaded_ by file path, filled by load and loadKind, and referenced_ by the full reference
 * text, filled by loadReference. Both are filled only once an asset is complete, so a failed
 * attempt leaves no entry and the next call tries again.
 */
#include "platform/scene/detail/asset_library.hpp"

#include <array>
#include <string_view>
#include <typeinfo>

#include "base/type_name.hpp"
#include "platform/scene/authored_data_error.hpp"
#include "platform/scene/detail/authored_file.hpp"
#include "platform/scene/detail/scene_reader.hpp"

namespace plat::detail {

std::shared_ptr<Asset> AssetLibrary::load(const std::string& file, const std::string& name,
                                          const AssetType& type) {
  if (const auto it = loaded_.find(file); it != loaded_.end()) {
    Asset& loaded = *it->second;
    // Compares the object's own class, so an asset of a class derived from the requested one is
    // refused too.
    if (typeid(loaded) != *type.type) {
      throw AuthoredDataError(file + ": already loaded as another asset class than " + type.name);
    }
    // The asset keeps the name it got at its first load; this call's name is not applied.
    return it->second;
  }
  SceneReader reader(file, "the asset refers to itself");
  const Json document = readAuthoredFile(file);
  std::shared_ptr<Asset> asset = type.create();
  asset->setName(name);
  reader.readAsset(document, *asset, type);
  loaded_.emplace(file, asset);
  return asset;
}

std::shared_ptr<Asset> AssetLibrary::loadKind(const std::string& file, const std::string& name,
                                              const std::type_info& kindOf) {
  const std::string baseName = base::shortTypeName(kindOf);
  if (const auto it = loaded_.find(file); it != loaded_.end()) {
    const Asset& loaded = *it->second;
    // Looser than the test in load: the class itself or one of its registered kinds will do.
    if (!AssetRegistry::fits(typeid(loaded), kindOf))
      throw AuthoredDataError(file + ": already loaded as an asset that is no kind of " + baseName);
    return it->second;
  }
  SceneReader reader(file, "the asset refers to itself");
  const Json document = readAuthoredFile(file);
  // A document that is no object gets end() and so fails the same test as one with no "type".
  const auto type = document.is_object() ? document.find("type") : document.end();
  if (type == document.end() || !type->is_string())
    throw AuthoredDataError(file + ": /type: expected the name of a kind of " + baseName);
  const AssetType* kind = AssetRegistry::findKind(kindOf, type->get_ref<const std::string&>());
  if (kind == nullptr)
    throw AuthoredDataError(file + ": /type: \"" + type->get<std::string>() + "\" is no kind of " + baseName);
  // Passed to the reader as a member already dealt with: "type" picks the class here and is no
  // field of it.
  static constexpr std::array<std::string_view, 1> kKindMembers = {"type"};
  std::shared_ptr<Asset> asset = kind->create();
  asset->setName(name);
  reader.readAsset(document, *asset, *kind, kKindMembers);
  loaded_.emplace(file, asset);
  return asset;
}

std::shared_ptr<Asset> AssetLibrary::loadReference(const std::string& reference, std::string_view name,
                                                   const AssetRegistry::Loader& loader,
                                                   std::string& problem) {
  if (const auto it = referenced_.find(reference); it != referenced_.end()) return it->second;
  std::shared_ptr<Asset> asset = loader(name, problem);
  // A null result is not stored, so the loader runs again at the next use and can report its
  // problem again.
  if (asset) referenced_.emplace(reference, asset);
  return asset;
}

std::string AssetLibrary::referenceOf(const Asset& asset) {
  // Searches by address, in time linear in the number of references. An asset that came only from
  // load or loadKind is not in this map and gives an empty string.
  for (const auto& [reference, loaded] : referenced_)
    if (loaded.get() == &asset) return reference;
  return {};
}

}  // namespace plat::detail
