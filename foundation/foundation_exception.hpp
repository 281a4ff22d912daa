#pragma once
// The one exception type of the foundation library: misuse that is a
// programming error (an index outside a list or path, an empty pop, a bad
// argument, a state machine used outside its states). The message names the
// operation.

#include <stdexcept>
#include <string>

namespace NuvakLib {

class FoundationException : public std::logic_error {
 public:
  explicit FoundationException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace NuvakLib
