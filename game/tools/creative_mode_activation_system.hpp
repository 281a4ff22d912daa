#pragma once
// Unlocks creative mode from the pause screen (Paused): holding a currency
// counter for 5 s of real time asks for the tools password, and the moment
// the typed password's digest matches, creative mode is switched on and saved
// and this system deactivates itself (see CreativeModeUnlock). A level that
// starts with creative mode on has nothing to unlock: the system deactivates
// itself at once.

#include <string>
#include <string_view>

#include "bridge/components/transform_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/collectibles/collectible_ui_comp.hpp"
#include "platform/core/ref.hpp"
#include "shell/creative/creative_mode_unlock.hpp"
#include "shell/creative/immediate_gui_helper.hpp"

namespace TheGame::Scripts::CreativeMode {

class CreativeModeActivationSystem : public Nuvak::Ecs::System {
 public:
  CreativeModeActivationSystem() = default;
  ~CreativeModeActivationSystem() override;

  Nuvak::Ecs::Filter<CollectibleUIComp, Nuvak::NuvakEcsYondraIntegration::TransformComp>
      collectibleTransformFilter;
  CreativeModeUnlock unlock;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("collectibleTransformFilter", collectibleTransformFilter);
  }

  void Awake() override;
  void Update() override;

  /// The device preference "creative_mode_on".
  static bool CreativeModeOn() { return CreativeModeUnlock::CreativeModeOn(); }
  /// The MD5 digest of the input's ASCII bytes as 32 upper-case hex digits.
  static std::string Hash(std::string_view input) { return CreativeModeUnlock::Hash(input); }
  /// The expected digest of the tools password (empty: the build sets none).
  static std::string_view LoginPassword();

 private:
  /// The password field's GUI host, while it may still be needed.
  plat::Ref<ImmediateGuiHelper> host;
};

}  // namespace TheGame::Scripts::CreativeMode
