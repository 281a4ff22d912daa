/*
 * Runs the tap-here tutorial from the hand's visibility, which serves as the flag that it is
 * active. Init blocks firing, changes the shooting values and places the guides; CheckUpdate waits
 * for a tap on the tutorial point, then permits firing and removes the component, so the filter no
 * longer matches.
 */
#include "game/tutorial/first_level_tutorial_system.hpp"

#include "ecs/world.hpp"
#include "game/controller/controller_comp.hpp"
#include "game/shooter/rope_comp.hpp"
#include "platform/physics/layer_mask.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "shell/constants/physics_layers.hpp"

namespace TheGame::Scripts {

using Controller::Components::ControllerComp;
using Nuvak::Ecs::Entity;

namespace {

constexpr float TutorialPullFactor = 1.5f;

bool HandShown(const FirstLevelTutComp& tutorial) {
  return tutorial.tutorialUIHand && tutorial.tutorialUIHand->gameObject().activeSelf();
}

void ShowGuides(const FirstLevelTutComp& tutorial, bool shown) {
  for (const auto& guide : {tutorial.tutorialUIHand, tutorial.tutorialUIHoleContainer})
    if (guide) guide->gameObject().setActive(shown);
}

}  // namespace

void FirstLevelTutorialSystem::Awake() {
  tutFilter.ForEach([](FirstLevelTutComp& t, InputListenerComp&) { Init(t); });
}

void FirstLevelTutorialSystem::Update() {
  tutFilter.ForEach([](Entity e, FirstLevelTutComp& t, InputListenerComp& l) { CheckUpdate(e, t, l); });
}

void FirstLevelTutorialSystem::Init(FirstLevelTutComp& tutorial) {
  if (!HandShown(tutorial) || !tutorial.controller.IsAlive()) return;
  auto& c = tutorial.controller.GetComponent<ControllerComp>();
  c.tutorialClickPermit = false;
  c.destructionRadius = tutorial.radius;
  // Multiplies in place, so running Init twice with the hand shown would compound the factor to
  // 2.25.
  tutorial.controller.GetComponent<RopeComp>().pullForce *= TutorialPullFactor;

  const plat::Camera* camera = plat::Camera::main();
  // Without a camera, point or canvas only the placement is skipped; the changes to the controller
  // above stay.
  if (camera == nullptr || !tutorial.tutorialPoint || !tutorial.canvasRect) return;
  // A canvas met later in the scene than the level host is fitted to the
  // screen only when it is enabled, after the systems wake: fit it now.
  if (auto* fit = tutorial.canvasRect->gameObject().getComponent<plat::Canvas>()) fit->layout();
  const plat::Vector3 v = camera->worldToViewportPoint(tutorial.tutorialPoint->position());
  const plat::Rect canvas = tutorial.canvasRect->rect();
  // Viewport coordinates run from 0 to 1 from a corner, while the position is an offset from the
  // canvas centre: x 0.75 on a canvas 1000 wide gives 750 - 500 = 250.
  const plat::Vector2 position{v.x * canvas.width - canvas.width * 0.5f,
                               v.y * canvas.height - canvas.height * 0.5f};
  for (const auto& guide : {tutorial.tutorialUIHand, tutorial.tutorialUIHoleContainer})
    if (guide) guide->setAnchoredPosition(position);
}

void FirstLevelTutorialSystem::CheckUpdate(Entity entity, FirstLevelTutComp& tutorial,
                                           InputListenerComp& listener) {
  if (!HandShown(tutorial) || !listener.input.isFingerDownThisFrame || !tutorial.controller.IsAlive()) return;
  const int layer = PhysicsLayers::TutorialPointLayer();
  // A missing layer is negative and cannot be used as a shift count below.
  if (layer < 0) return;
  plat::RaycastHit hit;
  // The mask holds this one layer, so colliders on other layers cannot block the ray.
  if (!plat::Physics::raycast(listener.input.InputRay(), hit, plat::Physics::infinity, 1 << layer)) return;
  tutorial.controller.GetComponent<ControllerComp>().tutorialClickPermit = true;
  ShowGuides(tutorial, false);
  // Comes last because the tutorial reference points into the component removed here.
  entity.RemoveComponent<FirstLevelTutComp>();
}

}  // namespace TheGame::Scripts
