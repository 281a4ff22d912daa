#pragma once
// The fixture of the 3D physics tests: a fresh engine and physics scene,
// scripted stepping, and small scene pieces built in code.

#include <string>

#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/physics_scene.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat::test {

class PhysicsTest : public testkit::EngineTest {
 protected:
  static constexpr float dt = 0.02f;

  void SetUp() override {
    EngineTest::SetUp();
    Physics::setAutoSimulation(false);
  }

  static void steps(int n) {
    for (int i = 0; i < n; ++i) Physics::simulate(dt);
  }

  static GameObject& box(const std::string& name, Vector3 position, Vector3 size = Vector3::one()) {
    GameObject& go = GameObject::create(name);
    go.transform().setPosition(position);
    go.addComponent<BoxCollider>().setSize(size);
    return go;
  }
  static GameObject& sphere(const std::string& name, Vector3 position, float radius) {
    GameObject& go = GameObject::create(name);
    go.transform().setPosition(position);
    go.addComponent<SphereCollider>().setRadius(radius);
    return go;
  }
  static Rigidbody& body(GameObject& go, float mass = 1.0f) {
    Rigidbody& rb = go.addComponent<Rigidbody>();
    rb.setMass(mass);
    return rb;
  }
  /// A large static floor whose top is at y = 0.
  static GameObject& floor() { return box("Floor", {0, -0.5f, 0}, {100, 1, 100}); }
};

}  // namespace plat::test
