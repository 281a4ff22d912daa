/*
 * Holds four id sets that are filled one id at a time and then tested against an archetype's
 * component and tag sets, or used as a hash key through ComponentMaskHash and operator==. A mask
 * must not change while it serves as a key, since its hash follows its bits.
 */
#pragma once
// A query's condition: included and excluded components and tags.

#include <cstddef>
#include <cstdint>

#include "ecs/detail/bit_set.hpp"

namespace Nuvak::Ecs {

class ComponentMask {
 public:
  ComponentMask();

  void IncludeComponent(int id) { includeComponentSet.SetBit(id); }
  void ExcludeComponent(int id) { excludeComponentSet.SetBit(id); }
  void IncludeTag(int id) { includeTagSet.SetBit(id); }
  void ExcludeTag(int id) { excludeTagSet.SetBit(id); }

  // All four tests must pass; the && chain stops at the first failure, so a missing component
  // skips the tag tests.
  bool IsCompatible(const BitSet& componentSet, const BitSet& tagSet) const {
    return includeComponentSet.IsSubsetOf(componentSet) &&
           !excludeComponentSet.AnyMatchingBits(componentSet) && includeTagSet.IsSubsetOf(tagSet) &&
           !excludeTagSet.AnyMatchingBits(tagSet);
  }

  bool Equals(const ComponentMask& other) const;
  bool operator==(const ComponentMask& other) const { return Equals(other); }
  /// The OR of all words of the four sets.
  std::int32_t GetHashCode() const;

  BitSet includeComponentSet;
  BitSet excludeComponentSet;
  BitSet includeTagSet;
  BitSet excludeTagSet;
};

struct ComponentMaskHash {
  std::size_t operator()(const ComponentMask& mask) const {
    return static_cast<std::size_t>(mask.GetHashCode());
  }
};

}  // namespace Nuvak::Ecs
