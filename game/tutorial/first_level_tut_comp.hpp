#pragma once

#include "ecs/entity.hpp"
#include "ecs/i_component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/rect_transform.hpp"

namespace TheGame::Scripts {

/// The first level's tutorial, beside an InputListenerComp.
struct FirstLevelTutComp : Nuvak::Ecs::IComponent {
  Nuvak::Ecs::Entity controller;
  plat::Ref<plat::RectTransform> tutorialUIHand;
  plat::Ref<plat::RectTransform> tutorialUIHoleContainer;
  /// The point of the world to tap.
  plat::Ref<plat::Transform> tutorialPoint;
  /// The canvas, for its size.
  plat::Ref<plat::RectTransform> canvasRect;
  /// The destruction radius during the tutorial.
  float radius = 0.0f;

  /// The authored fields; the controller is the scene's.
  template <class V>
  void fields(V& v) {
    v("tutorialUIHand", tutorialUIHand);
    v("tutorialUIHoleContainer", tutorialUIHoleContainer);
    v("tutorialPoint", tutorialPoint);
    v("canvasRect", canvasRect);
    v("radius", radius);
  }
};

}  // namespace TheGame::Scripts
