#pragma once
// The object templates a level scene hands to its systems (the level host holds
// it and injects it by type).

#include "platform/core/game_object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"

namespace TheGame::Scripts {

class PrefabReferences final : public plat::Script {
 public:
  PrefabReferences() = default;
  PrefabReferences(const PrefabReferences&) = default;

  plat::Ref<plat::GameObject> levelCompletePopup;
  plat::Ref<plat::GameObject> levelFailedPopup;
  plat::Ref<plat::GameObject> startUI;
  plat::Ref<plat::GameObject> coinEntity;

  template <class V>
  void fields(V& v) {
    v("levelCompletePopup", levelCompletePopup);
    v("levelFailedPopup", levelFailedPopup);
    v("startUI", startUI);
    v("coinEntity", coinEntity);
  }
};

}  // namespace TheGame::Scripts
