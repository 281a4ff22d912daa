#pragma once
// A UI text drawn as a mesh (sharper at any scale than a Text label); for the
// game the same as a label: a text to read and write.

#include <string>
#include <utility>

#include "platform/ui/graphic.hpp"

namespace plat {

class UiTextMesh : public Graphic {
 public:
  UiTextMesh() = default;
  UiTextMesh(const UiTextMesh&) = default;

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  template <class V>
  void fields(V& v) {
    Graphic::fields(v);
    v("text", text_);
  }

 private:
  std::string text_;
};

}  // namespace plat
