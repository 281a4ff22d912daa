#pragma once

#include <any>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/authoring/serialized_component.hpp"
#include "game/level_end_panels/level_end_comp.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_text_mesh.hpp"

namespace TheGame::Scripts {

/// Authors a level-end popup: its bar and buttons by their GameObjectEntity (a
/// button left empty stays the null entity); the controller is the scene's.
/// The restart and skip buttons start hidden (the bar shows the first on a loss,
/// the level end the second after the third loss in a row); they are authored
/// active, since only active objects of a template become entities.
class LevelEndSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<LevelEndComp> {
 public:
  LevelEndSerialized() = default;
  LevelEndSerialized(const LevelEndSerialized&) = default;

  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> percentageBar;
  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> continueBtn;
  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> restartBtn;
  plat::Ref<Nuvak::NuvakEcsYondraIntegration::GameObjectEntity> skipBtn;
  plat::Ref<plat::Text> text;
  plat::Ref<plat::UiTextMesh> levelNo;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("percentageBar", percentageBar);
    v("continueBtn", continueBtn);
    v("restartBtn", restartBtn);
    v("skipBtn", skipBtn);
    v("text", text);
    v("levelNo", levelNo);
  }

  std::any GetComponentData(Nuvak::Ecs::World& world) override;
};

}  // namespace TheGame::Scripts
