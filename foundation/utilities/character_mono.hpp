#pragma once
// A script-component base for characters; it adds no behaviour.
#include "platform/core/script.hpp"

namespace NuvakLib::Mono {

class CharacterMono : public plat::Script {
 public:
  CharacterMono() = default;
  CharacterMono(const CharacterMono&) = default;
};

}  // namespace NuvakLib::Mono
