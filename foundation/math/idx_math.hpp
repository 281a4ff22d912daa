#pragma once
// Indices on a ring of arrayLength slots, in wrapping 32-bit arithmetic.

#include <cstdint>

namespace Nuvak::NuvakLib::Math::IdxMath {

/// Steps forward from `from` to `to` around the ring.
std::int32_t Distance(std::int32_t from, std::int32_t to, std::int32_t arrayLength);
/// idx wrapped into the ring; an arrayLength of 0 leaves idx unchanged.
std::int32_t RepeatIdx(std::int32_t idx, std::int32_t arrayLength);

}  // namespace Nuvak::NuvakLib::Math::IdxMath
