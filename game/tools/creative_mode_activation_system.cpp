/*
 * Links the pause-screen unlock to the ECS: Awake either retires the system or registers the
 * password field's GUI callback, and Update feeds the currency counters to the hold detection.
 * Both work on the same unlock object.
 */
#include "game/tools/creative_mode_activation_system.hpp"

#include "ecs/world.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/tools/login_password.hpp"

namespace TheGame::Scripts::CreativeMode {

using Nuvak::NuvakEcsYondraIntegration::TransformComp;

CreativeModeActivationSystem::~CreativeModeActivationSystem() { ImmediateGuiHelper::Release(host); }

std::string_view CreativeModeActivationSystem::LoginPassword() { return Scripts::LoginPassword::Digest(); }

void CreativeModeActivationSystem::Awake() {
  if (CreativeModeOn()) {
    active = false;
    return;
  }
  host = &ImmediateGuiHelper::Listen(
      [this](int w, int h) {
        if (!unlock.OnGui(w, h)) return false;
        active = false;
        return true;
      },
      "CreativeModeActivationSystem");
}

void CreativeModeActivationSystem::Update() {
  // Once the password is being asked for, holds no longer matter.
  if (unlock.askPassword) return;
  collectibleTransformFilter.ForEach([this](CollectibleUIComp&, TransformComp& t) {
    // A transform that is not a RectTransform reaches UpdateHold as null.
    unlock.UpdateHold(dynamic_cast<const plat::RectTransform*>(t.transform.get()));
  });
}

}  // namespace TheGame::Scripts::CreativeMode
