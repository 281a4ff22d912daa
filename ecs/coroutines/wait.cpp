/*
 * Each wait tests its condition before it yields, so one that is already satisfied ends at its
 * first step without costing a tick.
 */
#include "ecs/coroutines/wait.hpp"

#include "ecs/engine_hooks.hpp"

namespace NuvakLib::Coroutines::Wait {

using Nuvak::Ecs::EngineHooks;

base::Enumerator Seconds(float time) {
  float timer = 0.0f;
  while (timer < time) {
    // Added before the pause: with a time of 0.5 and frames of 0.25, two steps pause and the third
    // ends.
    timer += EngineHooks::FrameTime();
    co_yield 0;
  }
}

base::Enumerator Until(ComparisonDelegate comparison) {
  while (!comparison()) co_yield 0;
}

base::Enumerator EndOfFrame(int frameCount) {
  for (int counter = 0; counter < frameCount; ++counter) co_yield 0;
}

base::Enumerator MouseInputDown() {
  while (!EngineHooks::PrimaryPressedThisFrame()) co_yield 0;
}

}  // namespace NuvakLib::Coroutines::Wait
