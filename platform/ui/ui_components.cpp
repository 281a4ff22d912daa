/*
 * Ties each UI component class to the string that ComponentRegistry knows it by, all in a single
 * call.
 */
#include "platform/ui/ui_components.hpp"

#include "platform/core/component_type.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "platform/ui/ui_text_mesh.hpp"
#include "platform/ui/world_text_mesh.hpp"

namespace plat {

// The strings stand apart from the C++ class names: renaming a class leaves authored data
// readable, while changing a string breaks the match with data written under it. A new component
// needs its own line here to be found by name.
void registerUiComponents() {
  ComponentRegistry::add<RectTransform>("RectTransform");
  ComponentRegistry::add<Canvas>("Canvas");
  ComponentRegistry::add<CanvasScaler>("CanvasScaler");
  ComponentRegistry::add<Image>("Image");
  ComponentRegistry::add<RawImage>("RawImage");
  ComponentRegistry::add<Text>("Text");
  ComponentRegistry::add<UiTextMesh>("UiTextMesh");
  ComponentRegistry::add<WorldTextMesh>("WorldTextMesh");
  ComponentRegistry::add<Button>("Button");
  ComponentRegistry::add<InputField>("InputField");
  ComponentRegistry::add<UiEventSystem>("UiEventSystem");
}

}  // namespace plat
