#pragma once
// The two loops behind AppRunner; each returns the exit code.

#include "platform/app/app_options.hpp"

namespace plat::detail {

int runHeadless(const AppOptions& options);
int runWindowed(const AppOptions& options);

}  // namespace plat::detail
