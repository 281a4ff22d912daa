#pragma once
// A reference to a level scene by its path (the scene's name).

#include <string>

namespace TheGame::Scripts {

struct LevelScene {
  std::string scenePath;

  const std::string& ScenePath() const { return scenePath; }
  operator const std::string&() const { return scenePath; }

  template <class V>
  void fields(V& v) {
    v("scenePath", scenePath);
  }
};

}  // namespace TheGame::Scripts
