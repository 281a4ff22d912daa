#pragma once
// The pictures of a headless run: an offscreen OpenGL context and target at
// the screen's size, drawn and saved on the frames the schedule names and those
// the game asks for.

#include <memory>

#include "platform/app/app_options.hpp"

namespace plat::detail {

class OffscreenPictures {
 public:
  /// Null with the reason logged when there is no offscreen drawing.
  static std::unique_ptr<OffscreenPictures> create(const AppOptions& options);
  virtual ~OffscreenPictures() = default;

  /// After frame number `frame`: false when a picture due could not be written.
  virtual bool afterFrame(int frame) = 0;
};

}  // namespace plat::detail
