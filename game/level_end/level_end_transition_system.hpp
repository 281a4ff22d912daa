#pragma once
// The payout in LevelEndTransition: one coin per frame at a broken fragment,
// the coin sound at most once per coinSoundDelay, then the bar hidden, the
// run's fail count updated (reset by a win, raised by a loss) and the Win or
// Fail interstitial asked for; its callback sends LevelCompleteEvent or
// LevelFailedEvent. A level without coins asks for the interstitial at once
// and leaves the fail count as it is. A callback that comes after the level
// is gone sends nothing. Nothing runs while the level has no building.

#include <memory>

#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/level/level_settings.hpp"
#include "shell/levels/prefab_references.hpp"

namespace TheGame::Scripts {

class LevelEndTransitionSystem : public Nuvak::Ecs::System {
 public:
  /// Seconds before the popup of a level paid in coins.
  static constexpr float CompletePopupDelay = 0.5f;
  static constexpr float FailedPopupDelay = 1.0f;

  Nuvak::Ecs::Filter<Controller::Components::ControllerComp> controllerFilter;
  LevelSettings* levelSettings = nullptr;
  PrefabReferences* prefabReferences = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("controllerFilter", controllerFilter);
    v("levelSettings", levelSettings);
    v("prefabReferences", prefabReferences);
  }

  void Update() override;

 private:
  void PayOut(Controller::Components::ControllerComp& c);
  /// The interstitial, whose callback sends the result event with that delay.
  void ShowInterThenSendResult(bool isWin, float delay);

  /// Tells a late advertisement callback whether this system still exists.
  std::shared_ptr<LevelEndTransitionSystem*> self_ = std::make_shared<LevelEndTransitionSystem*>(this);
};

}  // namespace TheGame::Scripts
