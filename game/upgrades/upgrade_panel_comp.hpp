#pragma once

#include <memory>
#include <vector>

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/math/color.hpp"

namespace TheGame::Scripts {

/// The start screen's upgrade panel.
struct UpgradePanelComp : Nuvak::Ecs::IComponent {
  /// Its cards.
  std::vector<Nuvak::Ecs::Entity> upgrades;
  /// Played on a purchase.
  std::shared_ptr<plat::AudioClip> upgradeSound;
  float soundVolume = 0.0f;
  plat::Color defaultColor;
  plat::Color disabledColor;
  plat::Color btnDefaultColor;

  /// The authored fields; the cards come from UpgradePanelSerialized.
  template <class V>
  void fields(V& v) {
    v("upgradeSound", upgradeSound);
    v("soundVolume", soundVolume);
    v("defaultColor", defaultColor);
    v("disabledColor", disabledColor);
    v("btnDefaultColor", btnDefaultColor);
  }
};

}  // namespace TheGame::Scripts
