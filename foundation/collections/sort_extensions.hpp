#pragma once
// Sorting lists by a comparison function. The in-place sorts run a merge sort,
// which stays inside the list even when a comparison is inconsistent.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/collections/comparison_comparer.hpp"

namespace NuvakLib::SortExtensions {

template <class T>
void Sort(std::vector<T>& list, typename ComparisonComparer<T>::Comparison comparison) {
  std::stable_sort(list.begin(), list.end(), ComparisonComparer<T>(std::move(comparison)));
}

/// By each item's own ordering (operator<).
template <class T>
void Sort(std::vector<T>& list) {
  std::stable_sort(list.begin(), list.end());
}

/// A stably ordered copy; the source is left unchanged.
template <class T>
std::vector<T> OrderBy(const std::vector<T>& list, typename ComparisonComparer<T>::Comparison comparison) {
  std::vector<T> ordered = list;
  std::stable_sort(ordered.begin(), ordered.end(), ComparisonComparer<T>(std::move(comparison)));
  return ordered;
}

}  // namespace NuvakLib::SortExtensions
