// One physics step and ray casts in scenes shaped like a level: 300 convex
// fragments and 4 hooks hinged to them, pulled towards the shooters.
//   Hanging: the building before it breaks; its pieces hang weightless and meet
//            neither the ground nor each other.
//   Resting: the pieces lie apart on the ground, at rest (asleep) but for the hooked ones.
//   Stacked: a wall of touching pieces standing on the ground, all awake (a stress case).

#include <benchmark/benchmark.h>

#include <vector>

#include "base/random.hpp"
#include "platform/core/destroy.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace plat {
namespace {

constexpr float dt = 0.02f;
constexpr int columns = 30;
constexpr int rows = 10;
constexpr float pitch = 0.5f;

// A fragment's hull: a cube of edge 0.5 with its corners jittered a little.
std::vector<Vector3> fragmentHull() {
  std::vector<Vector3> points;
  for (int i = 0; i < 8; ++i) {
    const float j = base::Random::range(-0.02f, 0.0f);
    points.push_back(
        {(i & 1 ? 0.25f : -0.25f) + j, (i & 2 ? 0.25f : -0.25f) + j, (i & 4 ? 0.25f : -0.25f) + j});
  }
  return points;
}

enum class Layout { Hanging, Resting, Stacked };

class Level {
 public:
  explicit Level(Layout layout) {
    base::Random::initState(5);
    Physics::setAutoSimulation(false);
    GameObject& ground = GameObject::create("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().setSize({100, 1, 100});
    objects_.emplace_back(ground);
    const std::vector<std::int32_t> triangles = {0, 1, 2};
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        GameObject& go = GameObject::create("Fragment");
        go.setLayer(8);
        const float x = (static_cast<float>(c) - columns / 2) * pitch;
        if (layout == Layout::Resting)
          go.transform().setPosition({x * 2.0f, 0.25f, static_cast<float>(r) * 2.0f * pitch});
        else
          go.transform().setPosition({x, 0.25f + static_cast<float>(r) * pitch, 0});
        auto& collider = go.addComponent<MeshCollider>();
        collider.setConvex(true);
        collider.setMesh(fragmentHull(), triangles);
        Rigidbody& body = go.addComponent<Rigidbody>();
        if (layout == Layout::Hanging) {
          body.setUseGravity(false);
          body.setCollisionFilter({4, ~(CollisionFilter::staticGroup | 4u)});
        }
        fragments_.push_back(&body);
        objects_.emplace_back(go);
      }
    }
    for (int h = 0; h < 4; ++h) {
      Rigidbody& target = *fragments_[static_cast<std::size_t>((rows - 1) * columns + 3 + h * 7)];
      GameObject& hook = GameObject::create("Hook");
      hook.transform().setPosition(target.transform().position() + Vector3(0, 0, -0.4f));
      hook.addComponent<SphereCollider>().setRadius(0.15f);
      Rigidbody& body = hook.addComponent<Rigidbody>();
      HingeJoint& joint = hook.addComponent<HingeJoint>();
      joint.setConnectedBody(&target);
      joint.setUseSpring(true);
      joint.setSpring({100.0f, 70.0f, 0.0f});
      joint.setEnableCollision(true);
      hooks_.push_back(&body);
      objects_.emplace_back(hook);
    }
    // Let the pieces settle (and the resting ones fall asleep) before measuring.
    for (int i = 0; i < 150; ++i) step();
  }
  ~Level() {
    for (const Ref<GameObject>& go : objects_) destroyImmediate(go.get());
  }

  void step() {
    // The rope pull: towards the shooters, proportional to the distance.
    for (Rigidbody* hook : hooks_) hook->addForce((Vector3(0, 0, -12) - hook->transform().position()) * 0.5f);
    Physics::simulate(dt);
  }

 private:
  std::vector<Ref<GameObject>> objects_;
  std::vector<Rigidbody*> fragments_;
  std::vector<Rigidbody*> hooks_;
};

void BM_Step(benchmark::State& state) {
  Level level(static_cast<Layout>(state.range(0)));
  for (auto _ : state) level.step();
}
BENCHMARK(BM_Step)->ArgName("hanging0_resting1_stacked2")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ThousandRaycasts(benchmark::State& state) {
  Level level(static_cast<Layout>(state.range(0)));
  const int mask = 1 << 8;
  std::vector<Vector3> directions;
  const Vector3 camera{0, 3, -15};
  for (int i = 0; i < 1000; ++i) {
    const Vector3 target{base::Random::range(-8.0f, 8.0f), base::Random::range(0.0f, 5.0f), 0};
    directions.push_back(target - camera);
  }
  int hits = 0;
  for (auto _ : state) {
    for (const Vector3& d : directions) {
      RaycastHit hit;
      hits += Physics::raycast(camera, d, hit, Physics::infinity, mask) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_ThousandRaycasts)
    ->ArgName("hanging0_resting1_stacked2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plat

BENCHMARK_MAIN();
