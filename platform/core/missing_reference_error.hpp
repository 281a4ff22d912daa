#pragma once
// Thrown when a handle to a destroyed (or never assigned) object is used.

#include "platform/core/platform_error.hpp"

namespace plat {

class MissingReferenceError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

}  // namespace plat
