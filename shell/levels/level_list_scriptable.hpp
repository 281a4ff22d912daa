#pragma once
// A level list (an asset): level n is slot n of `levels`; slot 0 is no level,
// as level numbers start at 1. Authored as {"levels": [{"scenePath": ""},
// {"scenePath": "Level01"}, ...]}.

#include <vector>

#include "platform/core/asset.hpp"
#include "shell/levels/level_scene.hpp"

namespace TheGame::Scripts {

class LevelListScriptable : public plat::Asset {
 public:
  std::vector<LevelScene> levels;

  template <class V>
  void fields(V& v) {
    v("levels", levels);
  }
};

}  // namespace TheGame::Scripts
