#pragma once
// Reading one JSON file of the asset folder.

#include <string>

#include "platform/io/json.hpp"

namespace plat::detail {

/// Whether the file exists (relative to the asset folder).
bool authoredFileExists(const std::string& relative);

/// The parsed file. Throws AuthoredDataError naming the file when it is
/// missing, unreadable or not JSON, or when the path leaves the asset folder.
Json readAuthoredFile(const std::string& relative);

}  // namespace plat::detail
