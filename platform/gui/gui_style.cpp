/*
 * Resolves a style's "0 means default" fields into actual sizes.
 */
#include "platform/gui/gui_style.hpp"

#include <algorithm>

#include "platform/gui/gui_context.hpp"

namespace plat {

int GuiStyle::effectiveFontSize() const { return fontSize > 0 ? fontSize : GuiContext::defaultFontSize; }

// Two lines at font size 14 with padding 4 give 36; an empty text still counts as one line.
float GuiStyle::defaultHeight(int lines) const {
  if (fixedHeight > 0.0f) return fixedHeight;
  return static_cast<float>(std::max(lines, 1) * effectiveFontSize()) + 2.0f * padding;
}

}  // namespace plat
