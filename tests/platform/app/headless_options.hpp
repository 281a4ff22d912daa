#pragma once
// The options of a short headless run on a small portrait screen.

#include "platform/app/app_options.hpp"

namespace plat::test {

inline AppOptions headlessOptions(int frames) {
  AppOptions options;
  options.headless = true;
  options.width = 90;
  options.height = 160;
  options.frames = frames;
  return options;
}

}  // namespace plat::test
