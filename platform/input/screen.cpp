/*
 * Answers size queries from the size setSize last accepted, and from the project settings until
 * there is one; a single flag switches both dimensions together.
 */
#include "platform/input/screen.hpp"

#include <string>

#include "base/log.hpp"
#include "platform/core/project_settings.hpp"

namespace plat {

int Screen::width() { return sizeSet_ ? size_.x : ProjectSettings::screenSize().x; }

int Screen::height() { return sizeSet_ ? size_.y : ProjectSettings::screenSize().y; }

void Screen::setSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    base::Log::error("Screen::setSize: " + std::to_string(width) + " x " + std::to_string(height) +
                     " is not a screen size");
    return;
  }
  size_ = {width, height};
  sizeSet_ = true;
}

void Screen::resetForTests() {
  sizeSet_ = false;
  size_ = {0, 0};
  dpi_ = 0.0f;
}

}  // namespace plat
