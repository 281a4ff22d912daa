#pragma once
// The screen (or window) size in pixels and its density. Headless, the size is
// the project's screen size and the density 0 (unknown) unless set.

#include "platform/math/vector2_int.hpp"

namespace plat {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi() { return dpi_; }

  /// Sizes at or below 0 are logged and ignored.
  static void setSize(int width, int height);
  static void setDpi(float dpi) { dpi_ = dpi; }

  static void resetForTests();

 private:
  static inline bool sizeSet_ = false;
  static inline Vector2Int size_{0, 0};
  static inline float dpi_ = 0.0f;
};

}  // namespace plat
