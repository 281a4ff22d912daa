#pragma once
// The process-wide 2D physics state behind Physics2D and the 2D components: the
// Box2D world, the registered bodies and colliders, their sync with the
// transforms, and the trigger calls found by comparing the touching sensor
// pairs after each step with those after the previous one (same order and
// liveness rules as the 3D calls). The world is dropped when nothing is left.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/player.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vector2.hpp"
#include "platform/physics2d/simulation_mode2d.hpp"

namespace plat {

class Collider2D;
class Rigidbody2D;

class Physics2DScene {
 public:
  static Physics2DScene& instance();

  SimulationMode2D mode() const { return mode_; }
  void setMode(SimulationMode2D mode) { mode_ = mode; }
  Vector2 gravity() const { return gravity_; }
  void setGravity(Vector2 gravity);

  void step(float dt);

  void add(Collider2D& collider);
  void remove(Collider2D& collider);
  void add(Rigidbody2D& body);
  void remove(Rigidbody2D& body);
  void changed(Collider2D& collider);
  void changed(Rigidbody2D& body);

  /// Back to the defaults; only with nothing registered (tests).
  static void resetForTests();

 private:
  Physics2DScene();

  struct Pair {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    friend bool operator<(const Pair& x, const Pair& y) {
      return x.first != y.first ? x.first < y.first : x.second < y.second;
    }
    friend bool operator==(const Pair& x, const Pair& y) {
      return x.first == y.first && x.second == y.second;
    }
  };

  b2World& world();
  void sync();
  Rigidbody2D* findBody(const Collider2D& collider) const;
  void buildBody(Rigidbody2D& body);
  void buildCollider(Collider2D& collider);
  void dropFixture(Collider2D& collider);
  void writeBack();
  void report();
  void forget(const Collider2D& collider);

  SimulationMode2D mode_ = SimulationMode2D::FixedUpdate;
  Vector2 gravity_{0.0f, -9.81f};
  std::unique_ptr<b2World> world_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Pair> previous_;
  std::uint64_t nextSerial_ = 0;
  Player::HookId hook_;
};

}  // namespace plat
