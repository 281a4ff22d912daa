/*
 * Works on a scene object and what hangs below it, leaving child creation to TransformExtensions.
 */
#include "foundation/extensions/game_object_extensions.hpp"

#include "platform/ui/button.hpp"

namespace NuvakLib::GameObjectExtensions {

plat::RectTransform* NuvRectTransform(const plat::GameObject& go) {
  return dynamic_cast<plat::RectTransform*>(&go.transform());
}

void NuvDisableChildButtons(const plat::GameObject& go) {
  // Only the button components are switched off; their objects stay active.
  for (plat::Button* button : go.getComponentsInChildren<plat::Button>()) button->setEnabled(false);
}

void NuvSetLayerApplyToChildren(plat::GameObject& go, int layer) {
  go.setLayer(layer);
  const plat::Transform& t = go.transform();
  // The recursive call sets the child's own layer before going deeper, so the whole subtree ends
  // up on one layer.
  for (int i = 0; i < t.childCount(); ++i) NuvSetLayerApplyToChildren(t.getChild(i).gameObject(), layer);
}

plat::GameObject& NuvEmptyChild(plat::GameObject& gameObject, std::string name) {
  return TransformExtensions::NuvEmptyChild(gameObject.transform(), std::move(name)).gameObject();
}

}  // namespace NuvakLib::GameObjectExtensions
