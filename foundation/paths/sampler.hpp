#pragma once
// Walks forwards and backwards along a list of values of any type, with the
// segment length and the blend supplied as functions. The list belongs to the
// caller. A zero-length segment samples its first value; a one-value list holds
// the sampler on that value. An empty list throws NuvakLib::FoundationException.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "foundation/foundation_exception.hpp"

namespace Nuvak::NuvakLib::Math {

template <class T>
class Sampler {
 public:
  using DistanceFunc = std::function<float(const T& t1, const T& t2)>;
  using LerpFunc = std::function<T(const T& t1, const T& t2, float t)>;

  Sampler(DistanceFunc distanceFunc, LerpFunc lerpFunc)
      : distanceFunc(std::move(distanceFunc)), lerpFunc(std::move(lerpFunc)) {}

  /// Forwards by movement; true when the end was reached.
  bool Move(std::span<const T> path, float movement) {
    CheckPath(path, "Move");
    if (currentIdx < 0) ThrowIndex("Move");
    float remaining = currentDistanceToIdx + movement;
    while (true) {
      if (static_cast<std::size_t>(currentIdx) + 1 >= path.size()) {
        MoveToEnd(path);
        return true;
      }
      const std::size_t i = static_cast<std::size_t>(currentIdx);
      const float len = distanceFunc(path[i], path[i + 1]);
      if (remaining < len) {
        currentDistanceToIdx = remaining;
        Place(path, len);
        return false;
      }
      ++currentIdx;
      remaining -= len;
    }
  }

  /// Backwards by movement; false, at the start, when it ran past the start.
  bool MoveBack(std::span<const T> path, float movement) {
    CheckPath(path, "MoveBack");
    if (path.size() == 1) {
      const bool onPath = !(currentDistanceToIdx - movement < 0.0f);
      MoveToStart(path);
      return onPath;
    }
    if (currentIdx < 0 || static_cast<std::size_t>(currentIdx) + 1 >= path.size()) ThrowIndex("MoveBack");
    currentDistanceToIdx -= movement;
    while (currentDistanceToIdx < 0.0f) {
      --currentIdx;
      if (currentIdx < 0) break;
      const std::size_t i = static_cast<std::size_t>(currentIdx);
      currentDistanceToIdx += distanceFunc(path[i], path[i + 1]);
    }
    if (currentIdx < 0) {
      MoveToStart(path);
      return false;
    }
    const std::size_t i = static_cast<std::size_t>(currentIdx);
    Place(path, distanceFunc(path[i], path[i + 1]));
    return true;
  }

  void MoveToStart(std::span<const T> path) {
    CheckPath(path, "MoveToStart");
    t = 0.0f;
    currentIdx = 0;
    currentDistanceToIdx = 0.0f;
    currentValue = path[0];
  }

  void MoveToEnd(std::span<const T> path) {
    CheckPath(path, "MoveToEnd");
    t = 1.0f;
    const std::size_t n = path.size();
    currentIdx = n < 2 ? 0 : static_cast<std::int32_t>(n - 2);
    currentDistanceToIdx = n < 2 ? 0.0f : distanceFunc(path[n - 2], path[n - 1]);
    currentValue = path[n - 1];
  }

  float currentDistanceToIdx = 0.0f;
  std::int32_t currentIdx = 0;
  T currentValue{};
  /// Share of the current segment covered: 0 at its first value, 1 at the path's end.
  float t = 0.0f;

 private:
  static void CheckPath(std::span<const T> path, const char* operation) {
    if (path.empty())
      throw ::NuvakLib::FoundationException(std::string("Sampler::") + operation + ": the path is empty");
  }

  [[noreturn]] void ThrowIndex(const char* operation) const {
    throw ::NuvakLib::FoundationException(std::string("Sampler::") + operation + ": index " +
                                          std::to_string(currentIdx) + " has no segment");
  }

  void Place(std::span<const T> path, float len) {
    const std::size_t i = static_cast<std::size_t>(currentIdx);
    t = len > 0.0f ? currentDistanceToIdx / len : 0.0f;
    currentValue = lerpFunc(path[i], path[i + 1], t);
  }

  DistanceFunc distanceFunc;
  LerpFunc lerpFunc;
};

}  // namespace Nuvak::NuvakLib::Math
