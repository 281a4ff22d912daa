#pragma once
// What an animator layer is playing: the state's name hash and its normalized
// time (whole passes plus the fraction of the current pass).

#include <string_view>

#include "platform/anim/string_to_hash.hpp"

namespace plat {

struct AnimatorStateInfo {
  /// stringToHash of the state's name; 0 when nothing plays.
  int shortNameHash = 0;
  /// Grows by 1 per pass of `length` seconds, past 1 and on for every state.
  float normalizedTime = 0.0f;
  /// Seconds per pass.
  float length = 0.0f;
  bool loop = false;

  bool isName(std::string_view name) const {
    return shortNameHash != 0 && stringToHash(name) == shortNameHash;
  }
};

}  // namespace plat
