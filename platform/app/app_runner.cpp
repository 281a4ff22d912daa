/*
 * Runs the loop the options choose, then quits the application if that has not happened yet.
 */
#include "platform/app/app_runner.hpp"

#include "platform/app/detail/run_loops.hpp"
#include "platform/core/application.hpp"

namespace plat {

int AppRunner::run(const AppOptions& options) {
  const int code = options.headless ? detail::runHeadless(options) : detail::runWindowed(options);
  if (!Application::isQuitting()) Application::quit();
  return code;
}

}  // namespace plat
