#pragma once
// The exception type of the gameplay library: misuse by a caller (an index
// outside a table) and scene data the level cannot be built from (no building,
// no level settings). Its message names the operation.

#include <stdexcept>

namespace TheGame::Scripts {

class GameException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace TheGame::Scripts
