#pragma once
// A UI text drawn as a mesh (sharper at any scale than a Text label); for the
// game the same as a label.

#include "platform/ui/text_graphic.hpp"

namespace plat {

class UiTextMesh : public TextGraphic {
 public:
  UiTextMesh() = default;
  UiTextMesh(const UiTextMesh&) = default;
};

}  // namespace plat
