#pragma once

#include "bridge/ui/button_clicked_tag.hpp"
#include "bridge/ui/button_comp.hpp"
#include "ecs/filter.hpp"
#include "ecs/system.hpp"

namespace Nuvak::NuvakEcsYondraIntegration::UI {

/// Turns clicks into ButtonClickedTag at each PreUpdate: last frame's tags go,
/// then every button clicked since gets the tag (once, however many clicks).
class UISystem : public Nuvak::Ecs::System {
 public:
  void Fields(Nuvak::Ecs::FieldVisitor& v) override {
    v("buttonFilter", buttonFilter);
    v("clickedFilter", clickedFilter);
  }
  void PreUpdate() override;

  Nuvak::Ecs::Filter<ButtonComp> buttonFilter;
  Nuvak::Ecs::Filter<> clickedFilter = Nuvak::Ecs::Filter<>().Tag<ButtonClickedTag>();
};

}  // namespace Nuvak::NuvakEcsYondraIntegration::UI
