#pragma once
// The styles the GUI's elements use unless given one. The process has one
// skin (Gui::skin()); changes to it last until the tests' reset.

#include "platform/gui/gui_style.hpp"

namespace plat {

struct GuiSkin {
  GuiStyle label;
  GuiStyle box;
  /// Also the toolbar's cells.
  GuiStyle button;
  GuiStyle textField;
  GuiStyle textArea;
  GuiStyle horizontalSlider;

  /// The layer's own look: light text on dark, translucent panels.
  GuiSkin();
};

}  // namespace plat
