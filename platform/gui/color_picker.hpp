#pragma once
// A colour picker for the GUI: a saturation-value square with hue and alpha
// bars, and the preset colours beneath it in rows of swatches. A click on a
// swatch takes its colour; dragging in the square or the bars changes it.

#include <vector>

#include "platform/math/color.hpp"

namespace plat {

class ColorPicker {
 public:
  /// In GUI units: the square's side, a swatch's side and the gap between them.
  static constexpr float pickerSize = 150.0f;
  static constexpr float swatchSize = 24.0f;
  static constexpr float gap = 4.0f;

  ColorPicker(Color initial, std::vector<Color> presets);

  /// Draws it as the next element of the automatic layout (call in an on-GUI call).
  void draw();

  Color color() const { return color_; }
  const std::vector<Color>& presets() const { return presets_; }
  /// Appended after the others.
  void addPreset(Color color) { presets_.push_back(color); }

 private:
  Color color_;
  std::vector<Color> presets_;
};

}  // namespace plat
