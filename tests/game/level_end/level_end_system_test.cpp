// The result on the fixture level: the level start reported once, the first
// result event handled (a complete event before a failed one), the unlock and
// the reports, the popups after their delays and the skip button after the
// third loss in a row.

#include "game/level_end/level_end_system.hpp"

#include <gtest/gtest.h>

#include "bridge/extensions/entity_extensions.hpp"
#include "game/level_end/level_complete_event.hpp"
#include "game/level_end/level_failed_event.hpp"
#include "game/level_end_panels/level_end_comp.hpp"
#include "platform/core/game_object.hpp"
#include "platform/io/prefs.hpp"
#include "platform/sdk/sdk_journal.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"
#include "tests/game/outcome_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;
using States = LevelController::States;
namespace EntityExtensions = Nuvak::NuvakEcsYondraIntegration::EntityExtensions;

// Feeds result events straight into the level's event manager, so the level end is tested without
// the payout that normally precedes it. Each test loads the level itself, because some first
// change the preferences or the scene. The current level is set to 4 before that load, so a win
// reports level 4 and unlocks 5.
class LevelEndSystemTest : public OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    CustomSceneManager::currentLevel = 4;
  }

  static void Send(LevelCompleteEvent e) { Manager().eventManager.SendEvent(e); }
  static void Send(LevelFailedEvent e) { Manager().eventManager.SendEvent(e); }
  static LevelCompleteEvent Complete(float delay) {
    LevelCompleteEvent e;
    e.delay = delay;
    return e;
  }
  static LevelFailedEvent Fail(int failCount, float delay) {
    LevelFailedEvent e;
    e.failCount = failCount;
    e.delay = delay;
    return e;
  }

  // Gives null while the popup is not open, which the loss test uses to check the delay. The
  // search goes through GameObjectEntity components, so the popup's root must carry one to be
  // found.
  static plat::GameObject* FailedPopup() {
    for (auto* g : plat::findObjectsOfType<GameObjectEntity>())
      if (g->gameObject().name() == "FailedPopup(Clone)") return &g->gameObject();
    return nullptr;
  }
};

TEST_F(LevelEndSystemTest, TheLevelStartIsReportedOnceInGame) {
  // A returning player: the level waits in Start (the very first level start goes to Game at once).
  plat::Prefs::setInt("popup_first_launch", 1);
  LoadOutcome();
  frames(3);
  EXPECT_TRUE(Published("levelStarted").empty());
  Enter(States::Game);
  frames(2);
  // Leaving for Paused and coming back enters Game a second time. A report made on each entry
  // would give two events here.
  Enter(States::Paused);
  Enter(States::Game);
  ASSERT_EQ(Published("levelStarted").size(), 1u);
  EXPECT_EQ(Published("levelStarted")[0]["level"], 4);
}

TEST_F(LevelEndSystemTest, AWinUnlocksTheNextLevelReportsItAndOpensItsPopupAfterTheDelay) {
  LoadOutcome();
  C().destructionPercentage = 87;
  // The loss is sent first and without a delay, so picking by order of arrival or by shortest
  // delay would end the level as failed.
  Send(Fail(1, 0.0f));
  Send(Complete(0.5f));
  frames(1);
  EXPECT_EQ(Manager().newState, States::LevelCompleted) << "a complete event wins over a failed one";
  EXPECT_TRUE(System<LevelEndSystem>().levelCompleted);
  EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 5);
  ASSERT_EQ(Published("levelCompleted").size(), 1u);
  EXPECT_EQ(Published("levelCompleted")[0]["level"], 4);
  EXPECT_EQ(Published("levelCompleted")[0]["parameters"]["percentage"], 87);
  EXPECT_TRUE(Published("levelFailed").empty());

  // With the frame above, 25 frames or about 0.42 s have passed, short of the 0.5 s delay. The 12
  // frames further down bring it to 37, about 0.62 s.
  frames(24);  // 0.4 s
  EXPECT_EQ(Popups("CompletePopup"), 0);
  // Sent while the win's popup is still pending. With a count of 3 and no delay, a handled event
  // would show a failed popup within the frames that follow.
  Send(Fail(3, 0.0f));
  frames(12);  // 0.6 s
  EXPECT_EQ(Popups("CompletePopup"), 1);
  EXPECT_EQ(Manager().State, States::LevelCompleted);
  frames(60);
  EXPECT_EQ(Popups("CompletePopup"), 1);
  EXPECT_EQ(Popups("FailedPopup"), 0) << "later events are ignored";
  EXPECT_TRUE(Published("levelFailed").empty());

  // After the reset the unlocked level has to come from the stored data, not from values kept in
  // memory.
  PlayerData::ResetForTests();
  EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 5) << "saved";
}

TEST_F(LevelEndSystemTest, ALossIsReportedAndItsPopupOffersTheSkipAfterTheThirdLossInARow) {
  struct Case {
    int failCount;
    bool skip;
  };
  // Counts 2 and 3 lie on either side of the threshold. Count 1 comes after 3 to show that a skip
  // button offered in one level does not carry over to the next.
  for (const Case k : {Case{2, false}, Case{3, true}, Case{1, false}}) {
    SCOPED_TRACE(k.failCount);
    LoadOutcome();
    // Cleared in each pass, so the single levelFailed expected below is this pass's own report.
    plat::SdkJournal::resetForTests();
    C().destructionPercentage = 40;
    Send(Fail(k.failCount, 1.0f));
    frames(1);
    EXPECT_EQ(Manager().newState, States::LevelFailed);
    ASSERT_EQ(Published("levelFailed").size(), 1u);
    EXPECT_EQ(Published("levelFailed")[0]["parameters"]["percentage"], 40);
    EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 1) << "a loss unlocks nothing";

    // 55 frames since the event make about 0.92 s, still under the 1 s delay. Another 12 make 67,
    // about 1.12 s, and the popup must be there.
    frames(54);  // 0.9 s
    EXPECT_EQ(FailedPopup(), nullptr);
    frames(12);
    plat::GameObject* popup = FailedPopup();
    ASSERT_NE(popup, nullptr);
    const auto& links = popup->getComponent<GameObjectEntity>()->entity.GetComponent<LevelEndComp>();
    ASSERT_TRUE(links.levelSkipBtn.IsAlive());
    EXPECT_EQ(EntityExtensions::GetGameObject(links.levelSkipBtn).activeSelf(), k.skip);
  }
}

TEST_F(LevelEndSystemTest, AFailedPopupWithoutASkipButtonOpensAfterManyLosses) {
  // The prefab's link component names no skip button, while a count of 7 is well past the
  // threshold. The level end therefore wants to show a button that is not there, and must still
  // open the popup without logging an error.
  WriteAsset("prefabs/PlainFailedPopup.prefab.json", R"({"name": "PlainFailedPopup", "components": [
    {"type": "GameObjectEntity"}, {"type": "SkipButtonLinkSerialized"}]})");
  LoadOutcome([](plat::Json& scene) {
    ComponentOf(Node(scene, "level"), "PrefabReferences")["levelFailedPopup"] = "prefab:PlainFailedPopup";
  });
  Send(Fail(7, 0.0f));
  frames(3);
  EXPECT_EQ(Popups("PlainFailedPopup"), 1);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace TheGame::Scripts::test
