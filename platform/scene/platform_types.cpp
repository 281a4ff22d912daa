/*
 * Registers the component types of each platform library, then the loaders that turn asset
 * references into assets. The three file-backed loaders are made by one template and differ only
 * in folder, extension, wording and parse function, while meshes come from a shared set without a
 * file. A loader that fails returns null and puts the reason in its problem argument.
 */
#include "platform/scene/platform_types.hpp"

#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/anim_components.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_components.hpp"
#include "platform/demolition/demolition_components.hpp"
#include "platform/fx/fx_components.hpp"
#include "platform/nav/nav_components.hpp"
#include "platform/physics/physics_components.hpp"
#include "platform/physics2d/physics2d_components.hpp"
#include "platform/render/material.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/render/render_components.hpp"
#include "platform/scene/asset_type.hpp"
#include "platform/scene/authored_data_error.hpp"
#include "platform/scene/detail/authored_file.hpp"
#include "platform/ui/ui_components.hpp"

namespace plat {

namespace {

// A loader of "PREFIX:NAME" that reads FOLDER/NAME.EXTENSION with fromJson
// (which logs its own problems and gives null).
template <class FromJson>
AssetRegistry::Loader jsonFileLoader(std::string folder, std::string extension, std::string what,
                                     FromJson fromJson) {
  // Captures by value, because the loader runs after this function has returned and its parameters
  // are gone.
  return [=](std::string_view name, std::string& problem) -> std::shared_ptr<Asset> {
    // With folder "materials" and extension ".material.json", the name "Steel" gives
    // "materials/Steel.material.json".
    const std::string file = folder + "/" + std::string(name) + extension;
    Json document;
    try {
      document = detail::readAuthoredFile(file);
    } catch (const AuthoredDataError& e) {
      // A missing or malformed file becomes a problem text here; other exception types pass
      // through to the caller.
      problem = e.what();
      return nullptr;
    }
    std::shared_ptr<Asset> asset = fromJson(document, file);
    // fromJson gives no reason to pass on, so the message names the file and points to the log.
    if (!asset) {
      problem = file + ": not a valid " + what + " (the problem is logged above)";
      return nullptr;
    }
    // The asset is named after the reference, without prefix, folder or extension.
    asset->setName(std::string(name));
    return asset;
  };
}

std::shared_ptr<Asset> primitiveMesh(std::string_view name, std::string& problem) {
  std::shared_ptr<Mesh> mesh = PrimitiveMeshes::shared(name);
  if (!mesh) {
    problem =
        "no primitive mesh \"" + std::string(name) + "\" (cube, sphere, capsule, cylinder, plane or quad)";
  }
  // For an unknown shape this is the null pointer, returned together with the problem set above.
  return mesh;
}

void registerPlatformAssetLoaders() {
  AssetRegistry::addLoader("mat",
                           jsonFileLoader("materials", ".material.json", "material", Material::fromJson));
  AssetRegistry::addLoader("clip", jsonFileLoader("audio", ".clip.json", "audio clip", AudioClip::fromJson));
  AssetRegistry::addLoader("anim", jsonFileLoader("animators", ".controller.json", "animator controller",
                                                  AnimatorController::fromJson));
  AssetRegistry::addLoader("mesh", primitiveMesh);
}

}  // namespace

void registerPlatformTypes() {
  registerRenderComponents();
  registerUiComponents();
  registerAnimComponents();
  registerFxComponents();
  registerAudioComponents();
  registerPhysicsComponents();
  registerPhysics2DComponents();
  registerDemolitionComponents();
  registerNavComponents();
  registerPlatformAssetLoaders();
}

}  // namespace plat
