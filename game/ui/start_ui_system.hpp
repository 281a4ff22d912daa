#pragma once
// The start screen (state Start). At a returning player's level start it is
// built from the level's StartUI template, and every card of its upgrade panel
// is tagged for refresh; its continue button starts play. On the very first
// level start after installation there is no start screen: the preference
// "popup_first_launch" is stored, the first-level tutorial's hand and overlay
// are shown (when the scene has a tutorial) and play starts at once.

#include "bridge/ui/button_clicked_tag.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"
#include "game/ui/continue_button_tag.hpp"
#include "shell/levels/prefab_references.hpp"

namespace TheGame::Scripts::UI::StartUI {

class StartUISystem : public Nuvak::Ecs::System {
 public:
  Nuvak::Ecs::Filter<> continueButtonClicked =
      Nuvak::Ecs::Filter<>()
          .Tag<ContinueButtonTag>()
          .Tag<Nuvak::NuvakEcsYondraIntegration::UI::ButtonClickedTag>();
  PrefabReferences* prefabReferences = nullptr;

  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("continueButtonClicked", continueButtonClicked);
    v("prefabReferences", prefabReferences);
  }

  void Awake() override;
  void Update() override;

 private:
  void BuildStartScreen();
};

}  // namespace TheGame::Scripts::UI::StartUI
