#pragma once
// The one exception type of the core: misuse that is a programming error (a
// missing component, a stale or null handle, an unregistered type, an unlock
// without a lock, an event type past the 64 slots, an empty bag drawn...).
// The message names the operation and the type involved.

#include <stdexcept>
#include <string>

namespace Nuvak::Ecs {

class EcsException : public std::logic_error {
 public:
  explicit EcsException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Nuvak::Ecs
