#pragma once
// Shows a localized text on a world-space text mesh, set once when the binder starts.

#include "platform/ui/world_text_mesh.hpp"
#include "shell/localization/detail/localization_binder.hpp"

namespace TheGame::Scripts::Localization {

class WorldMeshTextLocalizationMono final : public detail::LocalizationBinder<plat::WorldTextMesh> {
 public:
  WorldMeshTextLocalizationMono() = default;
  WorldMeshTextLocalizationMono(const WorldMeshTextLocalizationMono&) = default;
};

}  // namespace TheGame::Scripts::Localization
