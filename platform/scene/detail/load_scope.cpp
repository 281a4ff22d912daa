/*
 * Tracks the files being read one inside another and the objects built by the outermost read,
 * refusing whatever passes the limits.
 */
#include "platform/scene/detail/load_scope.hpp"

#include <algorithm>

#include "platform/scene/authored_data_error.hpp"

namespace plat::detail {

LoadScope::LoadScope(const std::string& file, std::string_view cycle) {
  // Both checks throw before the push, so a refused file leaves files_ unchanged.
  if (std::find(files_.begin(), files_.end(), file) != files_.end())
    throw AuthoredDataError(file + ": " + std::string(cycle));
  if (files_.size() >= kMaxNestedFiles) {
    throw AuthoredDataError(file + ": files are read one inside another more than " +
                            std::to_string(kMaxNestedFiles) + " deep");
  }
  if (files_.empty()) objects_ = 0;
  files_.push_back(file);
}

LoadScope::~LoadScope() { files_.pop_back(); }

void LoadScope::addObjects(std::size_t count) {
  // Written as a subtraction so that a huge count cannot overflow the sum.
  if (count > kMaxObjects - objects_) {
    throw AuthoredDataError(files_.back() + ": the load would build more than " +
                            std::to_string(kMaxObjects) + " objects");
  }
  objects_ += count;
}

}  // namespace plat::detail
