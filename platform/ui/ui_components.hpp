#pragma once
// Registration of this library's components under their names for authored data.

namespace plat {

/// Registers "RectTransform" (a transform class, for objects created with it),
/// "Canvas", "CanvasScaler", "Image", "RawImage", "Text", "UiTextMesh",
/// "WorldTextMesh", "Button", "InputField" and "UiEventSystem" (repeat calls are harmless).
void registerUiComponents();

}  // namespace plat
