/*
 * Checks the handlers that stand in for real advertisements. The popup handler instantiates
 * templates, which the tests write as JSON assets, and turns button presses into close or reward
 * callbacks; when a template is missing or unfit it answers at once instead. The logging and
 * silent handlers answer at once in every case. Destroyed popups go away only when a frame has
 * run, so tests run one before they look for leftovers.
 */
#include "shell/ads/editor_ad_handler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/find_objects.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "shell/ads/ad_editor_log_handler.hpp"
#include "shell/ads/cpi_test_ad_handler.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

using Services::Ads::EditorAd::EditorAdHandler;

// A popup template: a canvas with `buttons` buttons.
std::string Popup(const std::string& name, int buttons) {
  // Children are joined with a comma before each one but the first, so zero buttons give an empty
  // and still valid array.
  std::string children;
  for (int i = 0; i < buttons; ++i)
    children += std::string(i > 0 ? ", " : "") + R"({"name": "Button)" + std::to_string(i) +
                R"(", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]})";
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "Canvas"}], "children": [)" +
         children + "]}";
}

class EditorAdHandlerTest : public ShellTest {
 protected:
  void writePopups() const {
    // The button counts matter: one to close the interstitial, two for the rewarded choice, none
    // on the banner.
    writeAsset("resources/FakeInterAdPopup.prefab.json", Popup("FakeInterAdPopup", 1));
    writeAsset("resources/FakeRewardAdPopup.prefab.json", Popup("FakeRewardAdPopup", 2));
    writeAsset("resources/FakeBannerAdPopup.prefab.json", Popup("FakeBannerAdPopup", 0));
  }

  // The i-th button of an open popup.
  static plat::Button& button(const plat::Ref<plat::GameObject>& popup, int i) {
    return *popup->getComponentsInChildren<plat::Button>()[static_cast<std::size_t>(i)];
  }

  EditorAdHandler handler;
};

TEST_F(EditorAdHandlerTest, TheInterstitialPopupClosesWithItsButton) {
  writePopups();
  handler.Load();
  EXPECT_TRUE(log().contains("EditorAdHandler - Load"));
  int closed = 0;
  handler.ShowInter([&] { ++closed; });
  ASSERT_TRUE(handler.interAdPopup);
  EXPECT_EQ(handler.interAdPopup->getComponent<plat::Canvas>()->sortingOrder(), 100);
  EXPECT_EQ(handler.interAdPopup->scene(), plat::SceneRegistry::keptScene);
  EXPECT_EQ(closed, 0);
  // Invokes the click event directly, so no event system or pointer input is needed.
  button(handler.interAdPopup, 0).onClick().invoke();
  EXPECT_EQ(closed, 1);
  frames(1);
  EXPECT_FALSE(handler.interAdPopup) << "destroyed";
}

TEST_F(EditorAdHandlerTest, TheRewardedPopupsSecondButtonMeansWatched) {
  writePopups();
  handler.Load();
  for (const int pressed : {0, 1}) {
    std::vector<bool> results;
    handler.ShowRewarded([&](bool watched) { results.push_back(watched); });
    ASSERT_TRUE(handler.rewardAdPopup);
    // Fetched before the first press, since that press closes the popup.
    plat::Button& other = button(handler.rewardAdPopup, 1 - pressed);
    button(handler.rewardAdPopup, pressed).onClick().invoke();
    // The popup lives until the frame ends, so a second press can still arrive in the same frame;
    // it must not produce a second result.
    other.onClick().invoke();
    EXPECT_EQ(results, std::vector<bool>{pressed == 1}) << "one result, from the first button pressed";
    frames(1);
  }
}

TEST_F(EditorAdHandlerTest, OneBannerAtATime) {
  writePopups();
  handler.Load();
  handler.ShowBanner();
  // Asking again while a banner is open must not add another; the canvases are counted to prove
  // it.
  handler.ShowBanner();
  frames(1);
  EXPECT_EQ(plat::findObjectsOfType<plat::Canvas>().size(), 1u);
  handler.HideBanner();
  frames(1);
  EXPECT_TRUE(plat::findObjectsOfType<plat::Canvas>().empty());
}

TEST_F(EditorAdHandlerTest, WithoutTheTemplatesRequestsEndAtOnceAndThatIsLoggedOnce) {
  handler.Load();
  int closed = 0;
  std::vector<bool> results;
  for (int i = 0; i < 2; ++i) {
    handler.ShowInter([&] { ++closed; });
    handler.ShowRewarded([&](bool watched) { results.push_back(watched); });
  }
  EXPECT_EQ(closed, 2);
  // A missing rewarded popup counts as watched, so the caller gets its reward.
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  // Two requests were made for each template, but each missing one is named a single time.
  EXPECT_EQ(log().count("no popup \"FakeInterAdPopup\""), 1);
  EXPECT_EQ(log().count("no popup \"FakeRewardAdPopup\""), 1);
}

TEST_F(EditorAdHandlerTest, ATemplateWithTooFewButtonsCountsAsMissing) {
  // The rewarded popup needs two buttons, and this template has one.
  writeAsset("resources/FakeRewardAdPopup.prefab.json", Popup("FakeRewardAdPopup", 1));
  handler.Load();
  std::vector<bool> results;
  handler.ShowRewarded([&](bool watched) { results.push_back(watched); });
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(log().contains("fewer than 2 buttons"));
  // Lets the destruction of the rejected instance take effect before canvases are counted.
  frames(1);
  EXPECT_TRUE(plat::findObjectsOfType<plat::Canvas>().empty()) << "no half popup left";
}

TEST_F(EditorAdHandlerTest, TheLogAndSilentHandlersGrantEverythingAtOnce) {
  Services::Ads::AdEditorLogHandler logging;
  Services::Ads::CPITestAdHandler silent;
  // The casts give both entries one type, which a braced list in a range-for needs.
  for (Services::Ads::IAdHandler* h : {static_cast<Services::Ads::IAdHandler*>(&logging),
                                       static_cast<Services::Ads::IAdHandler*>(&silent)}) {
    int closed = 0;
    std::vector<bool> results;
    h->Load();
    h->ShowInter([&] { ++closed; });
    h->ShowRewarded([&](bool watched) { results.push_back(watched); });
    h->ShowBanner();
    h->HideBanner();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(h->HasInter() && h->HasRewarded() && !h->IsShowingAd());
  }
  std::vector<std::string> lines;
  for (const base::LogLine& line : log().lines()) lines.push_back(line.text);
  // The full list is compared, so it also shows that the HasInter, HasRewarded and IsShowingAd
  // queries write no lines.
  EXPECT_EQ(lines, (std::vector<std::string>{"AdEditor - Load", "AdEditor - ShowInter",
                                             "AdEditor - ShowRewarded", "ShowBanner", "HideBanner"}))
      << "the silent handler logs nothing";
}

}  // namespace
}  // namespace TheGame::Scripts::test
