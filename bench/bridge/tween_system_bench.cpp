// TweenSystem over 1,000 entities, each with one running timeline (an endless
// loop of a move and a turn), one frame per iteration.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bridge/authoring/game_object_entity.hpp"
#include "bridge/tween/tween_factory.hpp"
#include "bridge/tween/tween_system.hpp"
#include "ecs/d_time.hpp"
#include "ecs/system_manager.hpp"
#include "ecs/type_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/testkit/engine_reset.hpp"

namespace {

using namespace Nuvak::Ecs;
using namespace Nuvak::Tween;
using Nuvak::NuvakEcsYondraIntegration::GameObjectEntity;
using Nuvak::NuvakEcsYondraIntegration::TransformComp;

void BM_TweenSystemUpdate(benchmark::State& state) {
  plat::testkit::resetEngine();
  // Type registrations and the factory's state are process-wide, so they are cleared both before
  // and after the run, leaving nothing from or for other benchmarks.
  TypeManager::ResetForTests();
  TypeManager::RegisterComponents<TransformComp, TweenComp>();
  TweenFactory::ResetForTests();
  {
    // The world and manager live in an inner scope so that they are gone before the resets below
    // remove the type registrations.
    World world;
    SystemManager manager(world);
    TweenSystem& system = manager.AddSystem(std::make_unique<TweenSystem>());
    manager.HandleInjections();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
      plat::GameObject& object = plat::GameObject::create("Tweened");
      const Entity e = world.NewEntity();
      object.addComponent<GameObjectEntity>().SetupEntity(world, e);
      // The timeline is set to loop so that it keeps running for any number of iterations; a
      // finished one would leave the system with less work.
      TweenFactory::GetTweenFactory(e, true, TimeLine::LoopType::Loop, 0)
          .Move(0.7f, plat::Vector3(0, 1, 0), &Easing::SmoothStart2Stop2)
          .Rotate(0.5f, 90.0f, plat::Vector3::up(), &Easing::Linear)
          .Start();
    }
    // At 1/60 a frame, the move of 0.7 spans 42 frames and the turn of 0.5 spans 30.
    DTime::deltaTime = 1.0f / 60.0f;
    for (auto _ : state) system.Update();
    // The rate flag divides by elapsed time and the invert flag turns entities per second into
    // seconds per entity: 100 iterations of 1,000 entities in 0.01 s give 100 ns.
    state.counters["per_entity"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  TweenFactory::ResetForTests();
  TypeManager::ResetForTests();
  plat::testkit::resetEngine();
}
BENCHMARK(BM_TweenSystemUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
