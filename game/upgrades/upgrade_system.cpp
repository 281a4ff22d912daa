/*
 * Runs the frame's passes over popups, multiplier panels, clicked upgrade buttons and tagged
 * cards, and carries out purchases. A click leads from the button to its card and the card's
 * upgrade, which is then paid for with coins or with a watched advertisement. The upgrade applies
 * its own effect to the controller, while the card pass only reads the resulting level and
 * currency. Buying and display share the same max-level test and price rule, so a card shows what
 * its click will do.
 */
#include "game/upgrades/upgrade_system.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "base/log.hpp"
#include "bridge/extensions/entity_extensions.hpp"
#include "ecs/world.hpp"
#include "game/upgrades/upgrade_panel_comp.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/button.hpp"
#include "shell/ads/ad_service.hpp"
#include "shell/analytics/analytics_service.hpp"
#include "shell/haptics/vibration_manager.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts {

using Nuvak::Ecs::Entity;
using Services::VibrationManager;
using Services::Ads::AdService;
using Services::Analytics::AnalyticsService;

namespace {

// With a max level of 5, level 3 can still be raised and level 4 is the last. The 64-bit sum keeps
// the largest int from overflowing.
bool AtMaxLevel(UpgradeScriptable& upgrade) {
  return static_cast<std::int64_t>(upgrade.Level()) + 1 >= upgrade.GetMaxLevel();
}

// The smallest int has no positive counterpart, so std::abs is not applied to it.
std::int32_t Price(std::int32_t cost) {
  return cost == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                          : std::abs(cost);
}

void SetActive(const plat::Ref<plat::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void PlayGemPicked() {
  if (VibrationManager* haptics = VibrationManager::Instance()) haptics->PlayGemPicked();
}

}  // namespace

// Purchases come before the card pass, so a tagged card shows the level and balance a click has
// just left.
void UpgradeSystem::Update() {
  dataFilter.ForEach([this](Entity e, LevelEndComp& l) { UpdateData(e, l); });
  levelEndPopupFilter.ForEach([this](Entity e, LevelEndComp& l) { UpdateUI(e, l); });
  rewardedFilter.ForEach([this](Entity e, RewardedComp& r) { PlayMultiplier(e, r); });
  upgradeBtnFilter.ForEach([this](ButtonComp& b, UpgradeBtnComp& u) { DoUpgrade(b, u); });
  cardFilter.ForEach([this](Entity e, UpgradeCardComp& c) { UpdateCard(e, c); });
}

void UpgradeSystem::DoUpgrade(ButtonComp&, UpgradeBtnComp& upgradeBtn) {
  const Entity cardEntity = upgradeBtn.cardEntity;
  const Entity controller = upgradeBtn.controller;
  if (!cardEntity.IsAlive() || !cardEntity.HasComponent<UpgradeCardComp>() || !controller.IsAlive()) {
    base::Log::error("UpgradeSystem: an upgrade button without a live card or controller was clicked");
    return;
  }
  // Copying the shared pointer keeps the upgrade alive for the advertisement callback, which can
  // outlast this call.
  const std::shared_ptr<UpgradeScriptable> upgrade =
      cardEntity.GetComponent<UpgradeCardComp>().upgradeScriptable;
  if (!upgrade) {
    base::Log::error("UpgradeSystem: the clicked card has no upgrade");
    return;
  }
  // A click at the last level costs nothing and changes nothing.
  if (AtMaxLevel(*upgrade)) return;

  const std::int32_t price = Price(upgrade->GetCost());
  if (PlayerData::Currency() < price) {
    // Values are captured by copy because the callback may run after this method has returned. The
    // guard turns it into a no-op once the level has unloaded.
    AdService::ShowRewarded(guard.Guard([upgrade, controller, cardEntity](bool watched) {
      if (watched) {
        // The level is raised first, so Upgrade receives the new one: from level 1 it is called
        // with 2.
        upgrade->SetLevel(upgrade->Level() + 1);
        upgrade->Upgrade(controller, upgrade->Level());
        PlayerData::Save();
        PlayGemPicked();
      }
      // The card may have gone while the advertisement ran, so it is checked again. It is tagged
      // even when the advertisement was not watched to the end.
      if (cardEntity.IsAlive()) cardEntity.AddTag<UpdateDataTag>();
    }),
                            upgrade->GetEventName());
    return;
  }

  // The panel only supplies the sound, so a purchase goes through without one.
  if (upgradeBtn.panelEntity.IsAlive() && upgradeBtn.panelEntity.HasComponent<UpgradePanelComp>()) {
    const UpgradePanelComp& panel = upgradeBtn.panelEntity.GetComponent<UpgradePanelComp>();
    PlayClipAtPoint(panel.upgradeSound,
                    Nuvak::NuvakEcsYondraIntegration::EntityExtensions::GetTransform(controller).position(),
                    panel.soundVolume);
  }
  // The comparison above leaves at least the price here, so the balance cannot drop below zero:
  // 120 coins at a price of 100 leave 20.
  PlayerData::SetCurrency(PlayerData::Currency() - price);
  upgrade->SetLevel(upgrade->Level() + 1);
  upgrade->Upgrade(controller, upgrade->Level());
  PlayGemPicked();
  AnalyticsService::SendUpgradeButton(upgrade->GetEventName());
  cardEntity.AddTag<UpdateDataTag>();
}

void UpgradeSystem::UpdateCard(Entity, UpgradeCardComp& card) {
  if (!card.upgradeScriptable) return;
  UpgradeScriptable& upgrade = *card.upgradeScriptable;
  if (AtMaxLevel(upgrade)) {
    if (card.levelTxt) card.levelTxt->setText("MAX LVL");
    if (card.btnMaxTxt) card.btnMaxTxt->gameObject().setActive(true);
    SetActive(card.buyInfo, false);
    SetActive(card.adInfo, false);
    // Only the button component is disabled; its object stays visible on a maxed card.
    if (card.btnGoe)
      if (auto* button = card.btnGoe->getComponent<plat::Button>()) button->setInteractable(false);
    return;
  }
  const std::int32_t price = Price(upgrade.GetCost());
  // Levels are saved from 0 and shown from 1, so level 0 reads "LEVEL 1". Widening before the
  // addition avoids overflow.
  if (card.levelTxt)
    card.levelTxt->setText("LEVEL " + std::to_string(static_cast<std::int64_t>(upgrade.Level()) + 1));
  if (card.costTxt) card.costTxt->setText(std::to_string(price));
  // The same comparison as in DoUpgrade: at a price of 100, 99 coins offer the advertisement and
  // 100 coins buy.
  const bool offerAd = PlayerData::Currency() < price;
  SetActive(card.adInfo, offerAd);
  SetActive(card.buyInfo, !offerAd);
}

void UpgradeSystem::PlayClipAtPoint(const std::shared_ptr<plat::AudioClip>& clip, plat::Vector3 position,
                                    float volume) {
  if (!clip) return;
  plat::GameObject& object = plat::GameObject::create("One shot audio");
  object.transform().setPosition(position);
  auto& source = object.addComponent<plat::AudioSource>();
  source.setClip(clip);
  source.setSpatialBlend(0.0f);
  source.setVolume(volume);
  source.play();
  // A 2 s clip gives a delay of 1 at time scale 0.5, and 0.02 when the time scale is 0.
  plat::destroy(object, clip->length() * std::max(plat::Time::timeScale(), 0.01f));
}

}  // namespace TheGame::Scripts
