#pragma once
// Ready-made routines to yield from a system's routine. Each yields the number
// 0 at every step it waits (a one-tick pause).
//
//   co_yield Wait::Seconds(0.5f);
//   co_yield Wait::Until([this] { return rested; });

#include <functional>

#include "base/enumerator.hpp"

namespace NuvakLib::Coroutines::Wait {

using ComparisonDelegate = std::function<bool()>;

/// Ends at the first step at which the engine's frame times added at the earlier steps reach the time.
base::Enumerator Seconds(float time);
/// Ends at the first step at which the callback returns true.
base::Enumerator Until(ComparisonDelegate comparison);
/// Yields frameCount times (counts steps, not engine frames).
base::Enumerator EndOfFrame(int frameCount);
/// Ends at the first step during whose frame the primary pointer went down.
base::Enumerator MouseInputDown();

}  // namespace NuvakLib::Coroutines::Wait
