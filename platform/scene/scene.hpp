#pragma once
// A loaded scene, as the game sees it: its name.

#include <string>

namespace plat {

struct Scene {
  std::string name;
};

}  // namespace plat
