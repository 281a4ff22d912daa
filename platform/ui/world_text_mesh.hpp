#pragma once
// A text placed in the 3D world (not in a canvas): a text to read and write and
// its colour.

#include <string>
#include <utility>

#include "platform/core/behaviour.hpp"
#include "platform/math/color.hpp"

namespace plat {

class WorldTextMesh : public Behaviour {
 public:
  WorldTextMesh() = default;
  WorldTextMesh(const WorldTextMesh&) = default;

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  template <class V>
  void fields(V& v) {
    v("text", text_);
    v("color", color_);
  }

 private:
  std::string text_;
  Color color_ = Color::white();
};

}  // namespace plat
