#pragma once

#include <optional>
#include <string>

#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_text_mesh.hpp"
#include "platform/ui/world_text_mesh.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::UI {

/// A text written to whichever of its targets the object has: the first live
/// one in the order yondraText, worldMeshText, uiMeshText (a destroyed target
/// counts as none).
struct TextComp : Nuvak::Ecs::IComponent {
  TextComp() = default;
  TextComp(plat::Ref<plat::Text> yondraText, plat::Ref<plat::WorldTextMesh> worldMeshText,
           plat::Ref<plat::UiTextMesh> uiMeshText)
      : yondraText(yondraText), worldMeshText(worldMeshText), uiMeshText(uiMeshText) {}

  /// The first live target's text; none when there is no live target.
  std::optional<std::string> text() const;
  /// Sets the first live target's text; nothing when there is none.
  void text(std::string value) const;

  plat::Ref<plat::Text> yondraText;
  plat::Ref<plat::WorldTextMesh> worldMeshText;
  plat::Ref<plat::UiTextMesh> uiMeshText;
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::UI
