/*
 * Imitates a back end with popups whose buttons stand for the outcomes. Each request makes a
 * shared OpenPopup record holding the popup and the callback; the button functions keep it alive,
 * and whichever is pressed first closes it. The handler keeps its own references to the popups
 * too, which ShowBanner() and HideBanner() use for the banner.
 */
#include "shell/ads/editor_ad_handler.hpp"

#include <memory>
#include <utility>

#include "base/log.hpp"
#include "platform/core/destroy.hpp"
#include "platform/scene/resources.hpp"
#include "platform/sdk/fake_ad_popup.hpp"
#include "shell/constants/resources_path.hpp"

namespace TheGame::Scripts::Services::Ads::EditorAd {

namespace {

// An open popup and the callback its buttons end; shared by the buttons, so the
// callback runs once and nothing points back at the handler.
template <class Callback>
struct OpenPopup {
  plat::Ref<plat::GameObject> popup;
  Callback callback;

  template <class... Args>
  void Close(Args... args) {
    plat::destroy(popup.get());
    // The callback is moved out before it runs, so a second press, or a press from inside the
    // callback, finds it empty and does nothing.
    if (const Callback run = std::exchange(callback, nullptr)) run(args...);
  }
};

}  // namespace

// Fetches the templates ahead of use; the show methods pass whatever was found here to
// FakeAdPopup::open.
void EditorAdHandler::Load() {
  base::Log::info("EditorAdHandler - Load");
  interAdPopupPrefab = plat::Resources::load(ResourcesPath::FakeInterAdPopup);
  bannerAdPopupPrefab = plat::Resources::load(ResourcesPath::FakeBannerAdPopup);
  rewardAdPopupPrefab = plat::Resources::load(ResourcesPath::FakeRewardAdPopup);
}

void EditorAdHandler::ShowInter(InterClosedCallback interClosedCallback) {
  auto open = std::make_shared<OpenPopup<InterClosedCallback>>();
  open->callback = std::move(interClosedCallback);
  // The button holds the shared record, not this handler, so it still works if AdService replaces
  // the handler while the popup is up.
  open->popup = interAdPopup = plat::FakeAdPopup::open(
      interAdPopupPrefab.get(), ResourcesPath::FakeInterAdPopup, {[open] { open->Close(); }});
  // No popup means no button to press, so the request is ended here; otherwise the caller would
  // wait forever.
  if (!interAdPopup) open->Close();
}

void EditorAdHandler::ShowRewarded(RewardedCallback rewardedCallback) {
  auto open = std::make_shared<OpenPopup<RewardedCallback>>();
  open->callback = std::move(rewardedCallback);
  // The order of the functions is the order of the buttons: the first reports false, the second
  // true.
  open->popup = rewardAdPopup =
      plat::FakeAdPopup::open(rewardAdPopupPrefab.get(), ResourcesPath::FakeRewardAdPopup,
                              {[open] { open->Close(false); }, [open] { open->Close(true); }});
  if (!rewardAdPopup) open->Close(true);
}

void EditorAdHandler::ShowBanner() {
  // A banner already up is kept, so repeated calls do not stack popups.
  if (!bannerAdPopup)
    bannerAdPopup = plat::FakeAdPopup::open(bannerAdPopupPrefab.get(), ResourcesPath::FakeBannerAdPopup);
}

void EditorAdHandler::HideBanner() { plat::destroy(bannerAdPopup.get()); }

}  // namespace TheGame::Scripts::Services::Ads::EditorAd
