/*
 * Handles the pause menu's input: closing it, by button or by a press outside the UI, and flipping
 * settings. Both ways of closing meet in the ButtonClickedTag, so one loop starts the tween. IsOn
 * and SetOn map a toggle's type to the player data, and Colour keeps the icon in step with it.
 */
#include "game/ui/pause_ui_system.hpp"

#include <stdexcept>
#include <string>

#include "ecs/world.hpp"
#include "game/ui/pause_menu_tween.hpp"
#include "platform/core/application.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "shell/player/player_data.hpp"

namespace TheGame::Scripts::UI::PauseUI {

using Nuvak::Ecs::Entity;
using Nuvak::NuvakEcsYondraIntegration::UI::ButtonClickedTag;
using SettingsType = SettingsToggleComp::SettingsType;

namespace {

void SetOn(SettingsType type, bool on) {
  switch (type) {
    case SettingsType::Vibration:
      return PlayerData::SetVibrationOn(on);
    case SettingsType::Sound:
      return PlayerData::SetSoundOn(on);
    case SettingsType::Music:
      return PlayerData::SetMusicOn(on);
  }
  // Each case returns, so only a value outside the enumerators gets here.
  throw std::out_of_range("PauseUISystem: no setting of type " + std::to_string(static_cast<int>(type)));
}

void Colour(const SettingsToggleComp& toggle, bool on) {
  if (toggle.icon) toggle.icon->setColor(on ? toggle.enabledColor : toggle.disabledColor);
}

bool PointerOverUi() {
  const plat::UiEventSystem* events = plat::UiEventSystem::current();
  if (events == nullptr) return false;
  // Touches are identified by finger, so mobile platforms test the first finger, id 0, instead of
  // the mouse.
  return events->isPointerOverUi(
      plat::Application::isMobilePlatform() ? 0 : plat::UiEventSystem::kMousePointerId);
}

}  // namespace

bool PauseUISystem::IsOn(SettingsType type) {
  switch (type) {
    case SettingsType::Vibration:
      return PlayerData::VibrationOn();
    case SettingsType::Sound:
      return PlayerData::SoundOn();
    case SettingsType::Music:
      return PlayerData::MusicOn();
  }
  throw std::out_of_range("PauseUISystem: no setting of type " + std::to_string(static_cast<int>(type)));
}

void PauseUISystem::PreAwake() {
  // Registered in PreAwake because a toggle assigned before the hook exists would not get its icon
  // coloured.
  world->SetCustomAssign<SettingsToggleComp>(
      [](SettingsToggleComp& destination, const SettingsToggleComp& value) {
        // The copy comes first, since Colour reads the icon and both colours from the destination.
        destination = value;
        Colour(destination, IsOn(destination.type));
      });
}

void PauseUISystem::Update() {
  if (plat::Input::getMouseButtonDown(0) && !PointerOverUi())
    pauseButtonFilter.ForEach([](Entity e) { e.AddTag<ButtonClickedTag>(); });

  pauseClickedFilter.ForEach([this](PauseButtonComp& pause) {
    // Without a container no tween runs, and so the state does not change either.
    if (pause.pauseMenuContainer)
      TweenPauseMenu(*pause.pauseMenuContainer, *world, *manager, {1.0f, 0.0f, 1.0f}, pause.oldState);
  });

  settingChangedFilter.ForEach([](SettingsToggleComp& toggle) {
    // Reads the stored setting, not the icon: if sound is on, on becomes false, false is stored
    // and the icon takes disabledColor.
    const bool on = !IsOn(toggle.type);
    SetOn(toggle.type, on);
    Colour(toggle, on);
    PlayerData::Save();
  });
}

}  // namespace TheGame::Scripts::UI::PauseUI
