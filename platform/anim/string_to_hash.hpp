#pragma once
// The id of an animator state or parameter name.

#include <string_view>

namespace plat {

/// CRC-32 (IEEE 802.3 polynomial, reflected, initial and final value 0xFFFFFFFF)
/// of the name's bytes, read as a signed 32-bit integer. Fixed for all runs and
/// builds, so ids may be stored in data.
int stringToHash(std::string_view name);

}  // namespace plat
