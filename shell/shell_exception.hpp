#pragma once
// The exception type of the shell for programming errors (an argument no caller
// may pass); its message names the operation.

#include <stdexcept>

namespace TheGame::Scripts {

class ShellException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace TheGame::Scripts
