#pragma once
// The fixture of the level's outcome: the played fixture level with its
// templates for the end of the level (a coin with a sound, a complete popup, a
// failed popup whose skip button starts hidden), saved as the scene "Outcome",
// interstitials held open on request, and the publisher's journal.

#include <functional>
#include <string>
#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "game/collectibles/collectible_ui_comp.hpp"
#include "game/level/level_state.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/io/json.hpp"
#include "shell/ads/i_ad_handler.hpp"
#include "tests/game/level_play.hpp"

namespace TheGame::Scripts::test {

class OutcomeTest : public LevelPlayTest {
 protected:
  /// An advertisement back end whose interstitials stay open until Close.
  class HeldAds : public Services::Ads::IAdHandler {
   public:
    int inters = 0;
    InterClosedCallback pending;

    void Load() override {}
    bool IsShowingAd() override { return static_cast<bool>(pending); }
    void ShowInter(InterClosedCallback callback) override {
      ++inters;
      pending = std::move(callback);
    }
    void ShowRewarded(RewardedCallback callback) override { callback(false); }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool HasRewarded() override { return false; }
    bool HasInter() override { return true; }
    /// Closes the open interstitial: its callback runs now.
    void Close() {
      InterClosedCallback callback = std::move(pending);
      pending = nullptr;
      if (callback) callback();
    }
  };

  void SetUp() override;

  /// Interstitials without pacing, held open by the returned back end.
  HeldAds& HoldAds();
  /// The SDK journal's publisher entries of one call ("levelCompleted", "customEvent").
  static std::vector<plat::Json> Published(const std::string& call);

  /// Writes "Outcome" (after `change` edited it) and loads it.
  void LoadOutcome(const std::function<void(plat::Json&)>& change = {});

  static LevelState& State();
  /// A currency counter for the canvas, top left: icon and text pulsing for
  /// 0.5 s; the icon is also the coins' target when asked.
  static plat::Json CounterNode(bool iconIsCoinTarget);
  /// The counter CounterNode made.
  static CollectibleUIComp& TheCounter();
  /// How many objects were made from the template so far (active or not).
  static int Popups(const std::string& templateName);
  /// Sets the level state and runs the frame that enters it.
  static void Enter(int state);
  /// The live entities bound to scene objects that carry T.
  template <class T>
  static int Count() {
    int n = 0;
    for (const auto* g : plat::findObjectsOfType<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity>())
      if (g->entity.IsAlive() && g->entity.HasComponent<T>()) ++n;
    return n;
  }
};

}  // namespace TheGame::Scripts::test
