/*
 * Sizes the four sets through the factory and compares and hashes them as one key.
 */
#include "ecs/detail/component_mask.hpp"

#include "ecs/detail/bit_set_factory.hpp"

namespace Nuvak::Ecs {

ComponentMask::ComponentMask()
    : includeComponentSet(BitSetFactory::CreateComponentBitSet()),
      excludeComponentSet(BitSetFactory::CreateComponentBitSet()),
      includeTagSet(BitSetFactory::CreateTagBitSet()),
      excludeTagSet(BitSetFactory::CreateTagBitSet()) {}

bool ComponentMask::Equals(const ComponentMask& other) const {
  return includeComponentSet.IsSame(other.includeComponentSet) &&
         excludeComponentSet.IsSame(other.excludeComponentSet) && includeTagSet.IsSame(other.includeTagSet) &&
         excludeTagSet.IsSame(other.excludeTagSet);
}

// ORing loses which set a bit came from: including only component 1 and excluding only component 1
// both hash to 2. Equal masks still hash alike, and Equals tells colliding ones apart.
std::int32_t ComponentMask::GetHashCode() const {
  return BitSet::Hash(includeComponentSet) | BitSet::Hash(excludeComponentSet) | BitSet::Hash(includeTagSet) |
         BitSet::Hash(excludeTagSet);
}

}  // namespace Nuvak::Ecs
