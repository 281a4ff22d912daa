/*
 * Prepares the walls once in awake, then splits a pull between two callbacks. update() reads the
 * mouse and leaves the body, direction and pull flag in members; fixedUpdate() applies them at the
 * physics rate and raises force.
 */
#include "game/test_scenes/pull_test_mono.hpp"

#include <string>
#include <vector>

#include "base/log.hpp"
#include "foundation/debug/nuv_debug.hpp"
#include "foundation/extensions/game_object_extensions.hpp"
#include "game/test_scenes/parent_rigid_mono.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/time.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_shatter.hpp"
#include "platform/input/input.hpp"
#include "platform/math/color.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "shell/constants/physics_layers.hpp"

using NuvakLib::DebugUtils::NuvDebug;
using TheGame::Scripts::DestructionTest::ParentRigidMono;

namespace {
constexpr float PullGrowth = 100.0f;
constexpr float MarkRadius = 0.5f;
constexpr int MarkSteps = 15;
constexpr int TextSize = 16;
}  // namespace

void PullTestMono::awake() {
  const std::vector<plat::DemolitionShatter*> shatters = plat::findObjectsOfType<plat::DemolitionShatter>();
  for (plat::DemolitionShatter* shatter : shatters) {
    std::vector<plat::Ref<plat::GameObject>> fragments;
    shatter->fragment(fragments);
    const auto* holder = shatter->getComponentInParent<ParentRigidMono>();
    if (holder == nullptr || !holder->parentRigid) {
      base::Log::warning("PullTestMono: " + shatter->gameObject().name() +
                         " has no ParentRigidMono with a parentRigid; its fragments stay unparented");
      continue;
    }
    for (const plat::Ref<plat::GameObject>& fragment : fragments)
      if (fragment) fragment->transform().setParent(&holder->parentRigid->transform(), true);
  }
  // A separate loop, so no shatter object goes before each one has been cut and has looked up its
  // parents.
  for (plat::DemolitionShatter* shatter : shatters) plat::destroy(shatter->gameObject());
}

void PullTestMono::update() {
  // Handled before the camera check, so demolishing works without a main camera.
  if (plat::Input::getKeyDown(plat::KeyCode::Space))
    for (plat::DemolitionRigid* rigid : plat::findObjectsOfType<plat::DemolitionRigid>()) rigid->demolish();

  const plat::Camera* camera = plat::Camera::main();
  if (camera == nullptr) return;
  const plat::Ray ray = camera->screenPointToRay(plat::Input::mousePosition());
  const int layer = PhysicsLayers::DestructableLayer();
  plat::RaycastHit hit;
  // The mask has one bit per layer, so layer 3 becomes 8. The sign test comes first because
  // shifting by a negative count is undefined.
  if (layer >= 0 && plat::Physics::raycast(ray, hit, plat::Physics::infinity, 1 << layer)) {
    if (hit.rigidbody)
      NuvDebug::DrawText(hit.rigidbody->gameObject().name(), hit.point, plat::Color::green(), TextSize);
    // Only the press clears force; holding the button keeps what has built up.
    if (plat::Input::getMouseButtonDown(0)) force = 0.0f;
    pull = plat::Input::getMouseButton(0);
    NuvDebug::DrawSphere(hit.point, MarkRadius, pull ? plat::Color::red() : plat::Color::green(), 0.0f,
                         MarkSteps);
    if (pull) {
      // Taken from the collider's object, so a fragment without a body can be pulled too. The
      // reversed ray points back towards the camera.
      rb = &NuvakLib::GameObjectExtensions::NuvAddComponentOnce<plat::Rigidbody>(hit.collider->gameObject());
      pullDirection = -ray.direction();
    }
  }
  if (plat::Input::getMouseButtonDown(1)) ThrowBall(camera->transform(), ray.direction());
}

void PullTestMono::fixedUpdate() {
  if (!pull || !rb) return;
  // VelocityChange ignores mass, so light and heavy fragments gain the same speed. Force is
  // applied before it grows: with a 0.02 s step a new pull adds 0, then 2, then 4.
  rb->addForce(pullDirection * force, plat::ForceMode::VelocityChange);
  force += plat::Time::fixedDeltaTime() * PullGrowth;
  NuvDebug::DrawText(std::to_string(force), {0.0f, 10.0f, 0.0f}, plat::Color::red(), TextSize);
}

// Does nothing without a prefab; a prefab without a rigidbody is still placed, but gets no
// velocity.
void PullTestMono::ThrowBall(const plat::Transform& camera, plat::Vector3 direction) const {
  if (!ballPrefab) return;
  plat::GameObject& ball = plat::instantiate(*ballPrefab, camera.position(), camera.rotation());
  if (auto* body = ball.getComponent<plat::Rigidbody>()) body->setVelocity(direction * ballThrowSpeed);
}
