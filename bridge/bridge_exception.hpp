#pragma once
// The one exception type of the engine bridge: misuse that is a programming
// error (a builder step before any timeline was begun, ...). The message names
// the operation.

#include <stdexcept>
#include <string>

namespace Nuvak::NuvakEcsYondraIntegration {

class BridgeException : public std::logic_error {
 public:
  explicit BridgeException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
