/*
 * Times the object core at four tasks: reading the world position of a deep transform, reading it
 * again after its root has moved, cloning an object with 300 children, and running a frame over
 * 1000 scripts. The objects live in engine state shared by the whole process, so each benchmark
 * resets the engine before it builds its scene and again when it ends.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/destroy.hpp"
#include "platform/core/detail/lifecycle.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/player.hpp"
#include "platform/core/script.hpp"
#include "platform/testkit/engine_reset.hpp"

namespace {

using namespace plat;

// A chain of 9 transforms: the leaf is 8 levels below the root.
Transform& makeChain(Transform*& root) {
  // Null on the first pass, which leaves the first transform without a parent and marks it as the
  // root to hand back.
  Transform* at = nullptr;
  for (int i = 0; i < 9; ++i) {
    Transform& t = GameObject::create("Level" + std::to_string(i)).transform();
    t.setParent(at, false);
    t.setLocalPosition({1.0f, 0.5f, 0.25f});
    t.setLocalEulerAngles({0.0f, 10.0f, 0.0f});
    if (at == nullptr) root = &t;
    at = &t;
  }
  return *at;
}

void BM_WorldPosition8DeepCached(benchmark::State& state) {
  testkit::resetEngine();
  Transform* root = nullptr;
  Transform& leaf = makeChain(root);
  // Nothing moves between the reads, so this is the baseline for the benchmark below.
  for (auto _ : state) benchmark::DoNotOptimize(leaf.position());
  testkit::resetEngine();
}
BENCHMARK(BM_WorldPosition8DeepCached);

void BM_WorldPosition8DeepAfterParentMoved(benchmark::State& state) {
  testkit::resetEngine();
  Transform* root = nullptr;
  Transform& leaf = makeChain(root);
  float x = 0.0f;
  for (auto _ : state) {
    // The nudge is part of the measured time, and the leaf has to follow it through all 8 levels.
    root->setLocalPosition({x += 0.001f, 0.0f, 0.0f});
    benchmark::DoNotOptimize(leaf.position());
  }
  testkit::resetEngine();
}
BENCHMARK(BM_WorldPosition8DeepAfterParentMoved);

class Part : public Script {
 public:
  Ref<Transform> root;
  Ref<GameObject> sibling;
  float speed = 1.0f;
  template <class V>
  void fields(V& v) {
    v("root", root);
    v("sibling", sibling);
    v("speed", speed);
  }
};

void BM_Instantiate300Children(benchmark::State& state) {
  testkit::resetEngine();
  GameObject& original = GameObject::create("Building");
  GameObject* previous = &original;
  for (int i = 0; i < 300; ++i) {
    GameObject& child = GameObject::create("Fragment");
    child.transform().setParent(&original.transform(), false);
    Part& p = child.addComponent<Part>();
    // Both references point inside the tree being cloned; the first child's sibling is the
    // building itself.
    p.root = original.transform();
    p.sibling = *previous;
    previous = &child;
  }
  for (auto _ : state) {
    GameObject& clone = instantiate(original);
    benchmark::DoNotOptimize(&clone);
    // Destroying the clone and releasing its memory stay off the clock, and clones do not pile up
    // from one iteration to the next.
    state.PauseTiming();
    destroyImmediate(clone);
    detail::Lifecycle::releaseMemory();
    state.ResumeTiming();
  }
  testkit::resetEngine();
}
BENCHMARK(BM_Instantiate300Children)->Unit(benchmark::kMicrosecond);

class Ticker : public Script {
 public:
  int ticks = 0;

 protected:
  void update() override { ++ticks; }
  void lateUpdate() override { ++ticks; }
};

void BM_Frame1000Scripts(benchmark::State& state) {
  testkit::resetEngine();
  for (int i = 0; i < 1000; ++i) GameObject::create("Ticker").addComponent<Ticker>();
  // Run before the loop so that the scripts' first-frame work is not timed.
  Player::frame();  // starts
  for (auto _ : state) Player::frame();
  testkit::resetEngine();
}
BENCHMARK(BM_Frame1000Scripts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
