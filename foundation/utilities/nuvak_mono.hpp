#pragma once
// The abstract script-component base of the library's own components; it adds no behaviour.
#include "platform/core/script.hpp"

namespace NuvakLib::Mono {

class NuvakMono : public plat::Script {
 protected:
  NuvakMono() = default;
  NuvakMono(const NuvakMono&) = default;
};

}  // namespace NuvakLib::Mono
