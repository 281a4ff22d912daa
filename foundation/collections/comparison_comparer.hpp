#pragma once
// Turns a comparison function (negative, zero or positive, as x orders before,
// with or after y) into a comparer.

#include <cstdint>
#include <functional>

namespace NuvakLib {

template <class T>
class ComparisonComparer {
 public:
  using Comparison = std::function<std::int32_t(const T& x, const T& y)>;

  explicit ComparisonComparer(Comparison comparison) : _comparison(std::move(comparison)) {}

  std::int32_t Compare(const T& x, const T& y) const { return _comparison(x, y); }
  /// The strict ordering the standard algorithms take.
  bool operator()(const T& x, const T& y) const { return _comparison(x, y) < 0; }

 private:
  Comparison _comparison;
};

}  // namespace NuvakLib
