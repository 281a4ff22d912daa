#pragma once
// A UI text label.

#include <string>
#include <utility>

#include "platform/ui/graphic.hpp"

namespace plat {

class Text : public Graphic {
 public:
  Text() = default;
  Text(const Text&) = default;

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
