#pragma once
// A UI text label.

#include "platform/ui/text_graphic.hpp"

namespace plat {

class Text : public TextGraphic {
 public:
  Text() = default;
  Text(const Text&) = default;
};

}  // namespace plat
