#pragma once
// Marks a scene object the creative panel may show and hide; `name` is what
// the panel lists (it hides the component's name(): use gameObject().name()
// for the object's).

#include <string>

#include "platform/core/script.hpp"

namespace TheGame::Scripts::Creative {

class ShowHideMono final : public plat::Script {
 public:
  ShowHideMono() = default;
  ShowHideMono(const ShowHideMono&) = default;

  std::string name;

  template <class V>
  void fields(V& v) {
    v("name", name);
  }
};

}  // namespace TheGame::Scripts::Creative
