/*
 * Hashes the whole name table on the first call and afterwards only reads the stored result by
 * index.
 */
#include "shell/constants/animation_constants.hpp"

#include "platform/anim/string_to_hash.hpp"

int AnimationConstants::Hash(std::size_t field) {
  static const std::array<int, HashedNames.size()> hashes = [] {
    std::array<int, HashedNames.size()> out{};
    for (std::size_t i = 0; i < HashedNames.size(); ++i) out[i] = plat::stringToHash(HashedNames[i]);
    return out;
  }();
  return hashes[field];
}
