#pragma once
// Small helpers on indexable lists. An index outside the list throws
// NuvakLib::FoundationException (an empty list has no last item).

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/foundation_exception.hpp"

namespace NuvakLib::ListExtensions {

template <class T>
using ListAction = std::function<T(T)>;

namespace detail {
template <class List>
void CheckIndex(const List& list, std::int64_t idx, const char* operation) {
  if (idx < 0 || idx >= static_cast<std::int64_t>(list.size()))
    throw ::NuvakLib::FoundationException(std::string("ListExtensions::") + operation +
                                          ": index outside the list");
}
}  // namespace detail

template <class List>
decltype(auto) NuvLast(List& list) {
  detail::CheckIndex(list, static_cast<std::int64_t>(list.size()) - 1, "NuvLast");
  return list[list.size() - 1];
}

/// The item idx places before the last (0 is the last).
template <class List>
decltype(auto) NuvFromEnd(List& list, std::int32_t idx) {
  const std::int64_t i = static_cast<std::int64_t>(list.size()) - 1 - idx;
  detail::CheckIndex(list, i, "NuvFromEnd");
  return list[static_cast<std::size_t>(i)];
}

template <class List>
void NuvRemoveLast(List& list) {
  if (list.empty()) throw ::NuvakLib::FoundationException("ListExtensions::NuvRemoveLast: the list is empty");
  list.erase(list.end() - 1);
}

/// The item at idx clamped to [0, count - 1].
template <class List>
decltype(auto) NuvGetClamped(List& list, std::int32_t idx) {
  const std::int64_t last = static_cast<std::int64_t>(list.size()) - 1;
  std::int64_t i = idx;
  if (i > last) i = last;
  if (i < 0) i = 0;
  detail::CheckIndex(list, i, "NuvGetClamped");
  return list[static_cast<std::size_t>(i)];
}

/// A shallow copy with the same items in order.
template <class List>
List NuvCopy(const List& list) {
  return list;
}

/// Replaces each item, first to last, by t(item); the count is read before each step.
template <class List, class Action>
void NuvForeach(List& list, Action&& t) {
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = t(list[i]);
}

}  // namespace NuvakLib::ListExtensions
