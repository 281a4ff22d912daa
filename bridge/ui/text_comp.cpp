/*
 * Reads and writes through the first live one of three text references, testing them in the same
 * order both ways so that a written text is read back from the same target.
 */
#include "bridge/ui/text_comp.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::UI {

std::optional<std::string> TextComp::text() const {
  if (const plat::Text* t = yondraText.get()) return t->text();
  if (const plat::WorldTextMesh* t = worldMeshText.get()) return t->text();
  if (const plat::UiTextMesh* t = uiMeshText.get()) return t->text();
  return std::nullopt;
}

// Can be const because it changes the referenced object, not the references held here.
void TextComp::text(std::string value) const {
  if (plat::Text* t = yondraText.get())
    t->setText(std::move(value));
  else if (plat::WorldTextMesh* t = worldMeshText.get())
    t->setText(std::move(value));
  else if (plat::UiTextMesh* t = uiMeshText.get())
    t->setText(std::move(value));
}

}  // namespace Nuvak::NuvakEcsYondraIntegration::UI
