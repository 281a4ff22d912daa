/*
 * Stands in for the offscreen pictures in a build without OpenGL: creation logs why and gives
 * null.
 */
#include "base/log.hpp"
#include "platform/app/detail/offscreen_pictures.hpp"

namespace plat::detail {

std::unique_ptr<OffscreenPictures> OffscreenPictures::create(const AppOptions&) {
  base::Log::error("Screenshots: this build has no OpenGL renderer (configured with GAME_WITH_GL off)");
  return nullptr;
}

}  // namespace plat::detail
