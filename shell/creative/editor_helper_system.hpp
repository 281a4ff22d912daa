#pragma once
// A development aid for desk runs (no level registers it): it turns test mode
// on, key 1 folds the test overlay in or out, key 2 adds 100000 coins (not
// saved).

#include "ecs/system.hpp"

namespace TheGame::Scripts::CreativeMode {

class EditorHelperSystem final : public Nuvak::Ecs::System {
 public:
  static constexpr int TestCurrency = 100000;

  void Awake() override;
  void Update() override;
};

}  // namespace TheGame::Scripts::CreativeMode
