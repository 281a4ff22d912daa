#pragma once
// The frames of a run, counted from 1, while the options allow another one.

#include "platform/app/app_options.hpp"
#include "platform/core/application.hpp"

namespace plat::detail {

inline bool anotherFrame(const AppOptions& options, int frame) {
  return !Application::isQuitting() && (options.frames <= 0 || frame <= options.frames);
}

}  // namespace plat::detail
