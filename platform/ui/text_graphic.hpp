#pragma once
// The base of UI elements that show a text (Text labels, UiTextMesh): for the
// game a text to read and write.

#include <string>
#include <utility>

#include "platform/ui/graphic.hpp"

namespace plat {

class TextGraphic : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  template <class V>
  void fields(V& v) {
    Graphic::fields(v);
    v("text", text_);
  }

 protected:
  TextGraphic() = default;
  TextGraphic(const TextGraphic&) = default;

 private:
  std::string text_;
};

}  // namespace plat
