#pragma once
// The exception type of the platform layer for programming errors: a stale or
// null handle (MissingReferenceError), a missing component, an index out of
// range, misuse of the object model. Its message names the operation and the type.

#include <stdexcept>

namespace plat {

class PlatformError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace plat
