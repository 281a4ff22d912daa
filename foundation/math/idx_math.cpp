/*
 * Index arithmetic for circular arrays, computed in 64 bits so that intermediate steps cannot
 * overflow, then cut back to the low 32 bits.
 */
#include "foundation/math/idx_math.hpp"

namespace Nuvak::NuvakLib::Math::IdxMath {

namespace {
std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }
}  // namespace

std::int32_t Distance(std::int32_t from, std::int32_t to, std::int32_t arrayLength) {
  const std::int32_t d = Wrap(static_cast<std::int64_t>(to) - from);
  // From 4 to 1 on 5 slots: -3 + 5 = 2.
  return d < 0 ? Wrap(static_cast<std::int64_t>(d) + arrayLength) : d;
}

std::int32_t RepeatIdx(std::int32_t idx, std::int32_t arrayLength) {
  if (arrayLength == 0) return idx;
  const std::int64_t r = static_cast<std::int64_t>(idx) % arrayLength;
  // The remainder takes the sign of idx, so -1 on 5 slots becomes 4.
  return r < 0 ? Wrap(r + arrayLength) : Wrap(r);
}

}  // namespace Nuvak::NuvakLib::Math::IdxMath
