#pragma once
// A table indexed by dense id; ids past the end read as the empty value.

#include <string>
#include <vector>

#include "ecs/ecs_exception.hpp"

namespace Nuvak::Ecs {

template <class T>
class UniqueIdDic {
 public:
  UniqueIdDic(T emptyValue, int initSize)
      : values(static_cast<std::size_t>(initSize < 0 ? 0 : initSize)), emptyValue(std::move(emptyValue)) {}

  /// The slot of key for the caller to store into, growing the table to key + 1 slots when needed.
  T& Set(int key) {
    CheckKey(key, "Set");
    if (static_cast<std::size_t>(key) >= values.size()) values.resize(static_cast<std::size_t>(key) + 1);
    return values[static_cast<std::size_t>(key)];
  }

  const T& Get(int key) const {
    CheckKey(key, "Get");
    if (static_cast<std::size_t>(key) >= values.size()) return emptyValue;
    return values[static_cast<std::size_t>(key)];
  }

  void Remove(int key) {
    CheckKey(key, "Remove");
    if (static_cast<std::size_t>(key) < values.size()) values[static_cast<std::size_t>(key)] = emptyValue;
  }

  int Size() const { return static_cast<int>(values.size()); }

 private:
  static void CheckKey(int key, const char* operation) {
    if (key < 0)
      throw EcsException(std::string("UniqueIdDic.") + operation + ": negative key " + std::to_string(key));
  }

  std::vector<T> values;
  T emptyValue;
};

}  // namespace Nuvak::Ecs
