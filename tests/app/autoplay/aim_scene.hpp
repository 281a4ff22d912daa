#pragma once
// A small scene to aim at, built in code: a main camera at (0, 1, -10) looking
// along +z at a box building 4 wide and 2 high standing on y = 0 at z = 0, on
// the "Destructable" layer, with the project's layer names set.

#include "platform/core/game_object.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/math/vector3.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/camera.hpp"

namespace app::test {

struct AimScene {
  AimScene() {
    plat::ProjectSettings::setLayerName(8, "Destructable");
    plat::ProjectSettings::setLayerName(11, "TutorialPoint");
    plat::GameObject& eye = plat::GameObject::create("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 1, -10});
    camera = &eye.addComponent<plat::Camera>();
    building = &plat::GameObject::create("Building");
    building->setLayer(8);
    building->transform().setPosition({0, 1, 0});
    building->transform().setLocalScale({4, 2, 1});
    building->addComponent<plat::BoxCollider>();
  }

  /// A small ball on the "TutorialPoint" layer in front of the building.
  plat::GameObject& tutorialPoint(plat::Vector3 at) const {
    plat::GameObject& point = plat::GameObject::create("TutorialPoint");
    point.setLayer(11);
    point.transform().setPosition(at);
    point.addComponent<plat::SphereCollider>().setRadius(0.3f);
    return point;
  }

  /// Where the camera shows a world point.
  plat::Vector3 onScreen(plat::Vector3 world) const { return camera->worldToScreenPoint(world); }

  plat::Camera* camera = nullptr;
  plat::GameObject* building = nullptr;
};

}  // namespace app::test
