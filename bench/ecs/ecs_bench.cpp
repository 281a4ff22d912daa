// The ECS benchmark suite: the usual cases of public ECS benchmarks at 10^4,
// 10^5 and 10^6 entities. Each case reports "per_entity", the time of one
// entity's share of the measured work (per pair for pair iteration, per event
// for events); the memory case reports "bytes_per_entity" instead.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <functional>
#include <memory>
#include <vector>

#include "ecs/event_manager.hpp"
#include "ecs/filter.hpp"
#include "ecs/iterator.hpp"
#include "ecs/system_manager.hpp"
#include "ecs/type_manager.hpp"
#include "ecs/world.hpp"

namespace {

using namespace Nuvak::Ecs;

struct PositionComp : IComponent {
  float x = 0.0f;
  float y = 0.0f;
};
// The defaults are non-zero so that the loops adding velocity to position write changing values.
struct VelocityComp : IComponent {
  float x = 1.0f;
  float y = 1.0f;
};
struct DataComp : IComponent {
  int thingy = 0;
  double dingy = 0.0;
  bool mingy = false;
};
struct HealthComp : IComponent {
  int value = 100;
};
struct CameraComp : IComponent {
  float range = 10.0f;
};
struct HitEvent : IEvent {
  int target = 0;
  float damage = 0.0f;
};

void RegisterTypes() {
  // The initialiser of a function-local static runs once per process, so every Level can call this
  // while the types are registered a single time.
  static const bool done = [] {
    TypeManager::RegisterComponents<PositionComp, VelocityComp, DataComp, HealthComp, CameraComp>();
    TypeManager::Init();
    return true;
  }();
  (void)done;
}

/// A world with a manager that binds the filters it is given.
struct Level {
  // Types are registered before the world is built, so no world here exists ahead of the component
  // types it stores.
  Level() {
    RegisterTypes();
    world = std::make_unique<World>();
    manager = std::make_unique<SystemManager>(*world);
  }
  // Filters are bound through a system's Fields, so a small system is made to stand in for a real
  // one and show the manager the caller's filters. The benchmarks call this before creating their
  // entities.
  template <class... Fs>
  void Bind(Fs&... filters) {
    struct Holder : System {
      std::function<void(FieldVisitor&)> fields;
      void Fields(FieldVisitor& v) override { fields(v); }
    };
    auto holder = std::make_unique<Holder>();
    // The lambda refers to the caller's own filter objects, not copies, and the fold visits them
    // in argument order; HandleInjections below can thus bind the very filters the benchmark
    // iterates.
    holder->fields = [&](FieldVisitor& v) { (v("filter", filters), ...); };
    manager->AddSystem(std::move(holder));
    manager->HandleInjections();
  }
  // Gives each entity its components one at a time, position then velocity and, if asked, data.
  // The handles come back in creation order.
  std::vector<Entity> Create(int n, bool withData) {
    std::vector<Entity> entities;
    entities.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      Entity e = world->NewEntity();
      e.AddComponent(PositionComp{});
      e.AddComponent(VelocityComp{});
      if (withData) e.AddComponent(DataComp{});
      entities.push_back(e);
    }
    return entities;
  }
  // Declared before the manager, which holds on to this world and must be destroyed first.
  std::unique_ptr<World> world;
  std::unique_ptr<SystemManager> manager;
};

// perIteration is the work of one iteration. The library multiplies it by the iteration count,
// divides by the time and inverts: 10,000 entities over 5 iterations in 0.01 s give 200 ns each.
void PerEntity(benchmark::State& state, double perIteration) {
  state.counters["per_entity"] = benchmark::Counter(
      perIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["entities"] = static_cast<double>(state.range(0));
}

void BM_CreateEntitiesWith2Components(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // Every iteration fills a new, empty world, so storage growth is part of each measured run;
    // building and freeing the world are not.
    auto level = std::make_unique<Level>();
    state.ResumeTiming();
    for (int i = 0; i < n; ++i) {
      Entity e = level->world->NewEntity();
      e.AddComponent(PositionComp{});
      e.AddComponent(VelocityComp{});
    }
    state.PauseTiming();
    level.reset();
    state.ResumeTiming();
  }
  PerEntity(state, n);
}

/// Bytes the allocator has handed out and not taken back, mapped chunks included.
double HeapInUse() {
  // The fields of mallinfo2 are size_t, whereas those of the older mallinfo are int and wrap on
  // large heaps. Large blocks that are mapped directly are counted only in hblkhd, hence the sum.
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

void BM_MemoryWith2Components(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  double bytes = 0.0;
  for (auto _ : state) {
    auto level = std::make_unique<Level>();
    // Read after the level is built, so its fixed cost stays out of the difference and only the
    // entities' growth is divided by n.
    const double before = HeapInUse();
    for (int i = 0; i < n; ++i) {
      Entity e = level->world->NewEntity();
      e.AddComponent(PositionComp{});
      e.AddComponent(VelocityComp{});
    }
    bytes = HeapInUse() - before;
  }
  state.counters["bytes_per_entity"] = bytes / n;
  state.counters["entities"] = n;
}

void BM_DestroyEntities(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<Level>();
    // Destroying uses the entities up, so each iteration needs a fresh set, made while the timer
    // is paused.
    const std::vector<Entity> entities = level->Create(n, false);
    state.ResumeTiming();
    for (const Entity& e : entities) e.Destroy();
    state.PauseTiming();
    level.reset();
    state.ResumeTiming();
  }
  PerEntity(state, n);
}

// All three GetComponent cases use entities with the same three components, so their results
// differ only by the number of lookups. DoNotOptimize keeps the compiler from discarding the
// unused reads.
void BM_GetComponent1(benchmark::State& state) {
  Level level;
  const std::vector<Entity> entities = level.Create(static_cast<int>(state.range(0)), true);
  for (auto _ : state)
    for (const Entity& e : entities) benchmark::DoNotOptimize(e.GetComponent<PositionComp>().x);
  PerEntity(state, static_cast<double>(entities.size()));
}

void BM_GetComponent2(benchmark::State& state) {
  Level level;
  const std::vector<Entity> entities = level.Create(static_cast<int>(state.range(0)), true);
  for (auto _ : state)
    for (const Entity& e : entities) {
      benchmark::DoNotOptimize(e.GetComponent<PositionComp>().x);
      benchmark::DoNotOptimize(e.GetComponent<VelocityComp>().x);
    }
  PerEntity(state, static_cast<double>(entities.size()));
}

void BM_GetComponent3(benchmark::State& state) {
  Level level;
  const std::vector<Entity> entities = level.Create(static_cast<int>(state.range(0)), true);
  for (auto _ : state)
    for (const Entity& e : entities) {
      benchmark::DoNotOptimize(e.GetComponent<PositionComp>().x);
      benchmark::DoNotOptimize(e.GetComponent<VelocityComp>().x);
      benchmark::DoNotOptimize(e.GetComponent<DataComp>().thingy);
    }
  PerEntity(state, static_cast<double>(entities.size()));
}

void BM_RemoveAndAddComponent(benchmark::State& state) {
  Level level;
  const std::vector<Entity> entities = level.Create(static_cast<int>(state.range(0)), false);
  for (auto _ : state)
    for (const Entity& e : entities) {
      // Each entity ends the pass with the components it started with, so all iterations do equal
      // work. One removal and one addition together count as one entity's share.
      e.RemoveComponent<VelocityComp>();
      e.AddComponent(VelocityComp{});
    }
  PerEntity(state, static_cast<double>(entities.size()));
}

void BM_ForEach1Component(benchmark::State& state) {
  Level level;
  Filter<PositionComp> filter;
  level.Bind(filter);
  level.Create(static_cast<int>(state.range(0)), false);
  for (auto _ : state) filter.ForEach([](PositionComp& p) { p.x += 1.0f; });
  PerEntity(state, static_cast<double>(state.range(0)));
}

void BM_ForEach2Components(benchmark::State& state) {
  Level level;
  Filter<PositionComp, VelocityComp> filter;
  level.Bind(filter);
  level.Create(static_cast<int>(state.range(0)), false);
  for (auto _ : state)
    filter.ForEach([](PositionComp& p, VelocityComp& v) {
      p.x += v.x;
      p.y += v.y;
    });
  PerEntity(state, static_cast<double>(state.range(0)));
}

void BM_ForEach3ComponentsMixed(benchmark::State& state) {
  Level level;
  Filter<PositionComp, VelocityComp, DataComp> filter;
  level.Bind(filter);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    Entity e = level.world->NewEntity();
    e.AddComponent(PositionComp{});
    e.AddComponent(VelocityComp{});
    // Only even-numbered entities match the filter: of 10,000, the callback runs for 5,000. The
    // time is still divided by all 10,000.
    if (i % 2 == 0) e.AddComponent(DataComp{});
  }
  for (auto _ : state)
    filter.ForEach([](PositionComp& p, VelocityComp& v, DataComp& d) {
      p.x += v.x;
      d.thingy += 1;
    });
  PerEntity(state, n);
}

void BM_DeferredChangeInForEach(benchmark::State& state) {
  Level level;
  Filter<PositionComp, VelocityComp> filter;
  level.Bind(filter);
  const std::vector<Entity> entities = level.Create(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    // The callback adds a component to the entity being visited while the filter is still
    // iterating. HealthComp is not one of the filter's types, so the set of matching entities
    // stays the same.
    filter.ForEach([](Entity e, PositionComp& p, VelocityComp&) {
      e.AddComponent(HealthComp{{}, static_cast<int>(p.x)});
    });
    state.PauseTiming();
    // Takes the added component off again, untimed, so the next pass once more adds it to entities
    // without one.
    for (const Entity& e : entities) e.RemoveComponent<HealthComp>();
    state.ResumeTiming();
  }
  PerEntity(state, static_cast<double>(entities.size()));
}

void BM_PairIteration(benchmark::State& state) {
  Level level;
  Filter<CameraComp> cameras;
  Filter<PositionComp, VelocityComp> targets;
  level.Bind(cameras, targets);
  // A single camera makes the number of pairs equal the number of targets, so the per-entity
  // figure is also the time per pair.
  level.world->NewEntity().AddComponent(CameraComp{});
  level.Create(static_cast<int>(state.range(0)), false);
  for (auto _ : state)
    Iterator::Iterate(cameras, targets, [](CameraComp& c, PositionComp& p, VelocityComp& v) {
      // Positions start at 0 and gain 1 a pass, so after ten passes x reaches the range of 10 and
      // the branch is no longer taken.
      if (p.x < c.range) p.x += v.x;
    });
  PerEntity(state, static_cast<double>(state.range(0)));
}

void BM_EventsSentAndDispatched(benchmark::State& state) {
  EventManager events;
  const int n = static_cast<int>(state.range(0));
  float total = 0.0f;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) events.SendEvent(HitEvent{{}, i, 1.0f});
    // Events are dispatched before they are read, and the sum is handed to DoNotOptimize after the
    // loop so that the reading cannot be removed.
    events.DispatchEvents();
    for (const HitEvent e : events.ListenEvent<HitEvent>()) total += e.damage;
  }
  benchmark::DoNotOptimize(total);
  PerEntity(state, n);
}

// Registers a case at 10,000, 100,000 and 1,000,000 entities. The macro ends without a semicolon
// so that a use can chain further settings.
#define ECS_CASE(fn) \
  BENCHMARK(fn)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond)

ECS_CASE(BM_CreateEntitiesWith2Components);
// The figure is a difference in heap size, not a time, so one pass is enough.
ECS_CASE(BM_MemoryWith2Components)->Iterations(1);
ECS_CASE(BM_DestroyEntities);
ECS_CASE(BM_GetComponent1);
ECS_CASE(BM_GetComponent2);
ECS_CASE(BM_GetComponent3);
ECS_CASE(BM_RemoveAndAddComponent);
ECS_CASE(BM_ForEach1Component);
ECS_CASE(BM_ForEach2Components);
ECS_CASE(BM_ForEach3ComponentsMixed);
ECS_CASE(BM_DeferredChangeInForEach);
ECS_CASE(BM_PairIteration);
ECS_CASE(BM_EventsSentAndDispatched);

}  // namespace

BENCHMARK_MAIN();
