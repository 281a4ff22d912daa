#pragma once
// The fixture of the screen tests: the fixture level with the in-game screen
// (level number, pause button, full-screen pause menu with its three toggles),
// a UI event system and the start screen and level-end popup templates of
// tests/game/fixtures, and scripted advertisements.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ecs/entity.hpp"
#include "ecs/system_manager.hpp"
#include "ecs/world.hpp"
#include "game/level/level_controller.hpp"
#include "game/level/level_state.hpp"
#include "platform/core/game_object.hpp"
#include "shell/ads/i_ad_handler.hpp"
#include "tests/game/game_test.hpp"

namespace TheGame::Scripts::test {

/// Advertisements that wait until the test ends them.
class ScriptedAdHandler final : public Services::Ads::IAdHandler {
 public:
  void Load() override {}
  bool IsShowingAd() override { return !inters.empty() || !rewardeds.empty(); }
  void ShowInter(InterClosedCallback callback) override { inters.push_back(std::move(callback)); }
  void ShowRewarded(RewardedCallback callback) override { rewardeds.push_back(std::move(callback)); }
  void ShowBanner() override {}
  void HideBanner() override {}
  bool HasRewarded() override { return true; }
  bool HasInter() override { return true; }

  /// Closes the oldest interstitial.
  void CloseInter();
  /// Ends the oldest rewarded advertisement, watched or not.
  void EndRewarded(bool watched);

  std::vector<InterClosedCallback> inters;
  std::vector<RewardedCallback> rewardeds;
};

class ScreensTest : public GameTest {
 protected:
  void SetUp() override;

  /// The fixture level with the screens, edited by `change`.
  void WriteScreensLevel(const std::string& name, const std::function<void(plat::Json&)>& change = {}) const;
  /// Writes and loads the level "Screens" as level `level`: for a returning
  /// player (the start screen is built) or at the very first level start.
  void LoadScreens(bool returningPlayer = true, int level = 1,
                   const std::function<void(plat::Json&)>& change = {}) const;

  static LevelController& Host();
  static Nuvak::Ecs::SystemManager& Manager() { return *Host().manager; }
  static Nuvak::Ecs::World& World() { return *Host().world; }
  static int State() { return Manager().State; }
  /// The level's system of type S.
  template <class S>
  static S& SystemOf() {
    for (const auto& system : Manager().systems)
      if (auto* s = dynamic_cast<S*>(system.get())) return *s;
    throw std::runtime_error("the level has no such system");
  }
  /// The level's running totals (as injected into its systems).
  static LevelState& Totals();
  static Nuvak::Ecs::Entity Controller();
  /// The object at a path whose first name is a root object's: "InGameUI(Clone)/Pause".
  static plat::GameObject& Find(std::string_view path);
  /// Taps the middle of a UI element and runs the frame.
  static void Click(const plat::GameObject& element);
  static void Click(std::string_view path) { Click(Find(path)); }
  /// Sets the next state and runs the frame that makes it current.
  static void GoTo(int state);
  /// The names of the custom analytics events the publisher received, in order.
  static std::vector<std::string> CustomEvents();
  /// A level-end popup made from the level's template, as the level end makes it.
  static Nuvak::Ecs::Entity OpenPopup(bool levelComplete);

  ScriptedAdHandler* ads = nullptr;
};

}  // namespace TheGame::Scripts::test
