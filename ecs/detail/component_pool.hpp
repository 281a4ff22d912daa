#pragma once
// The column of component type T in one archetype. Rows sit in a BlockArray,
// so a reference to a row stays valid while rows are appended.

#include <any>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/type_name.hpp"
#include "ecs/detail/block_array.hpp"
#include "ecs/detail/i_component_pool.hpp"
#include "ecs/detail/pending_resets.hpp"
#include "ecs/ecs_exception.hpp"

namespace Nuvak::Ecs {

/// T{} is a constant expression: every default value of T is the same.
template <class T>
concept ConstantDefault = requires {
  typename std::bool_constant<(static_cast<void>(T{}), true)>;
};

template <class T>
class ComponentPool final : public IComponentPool {
 public:
  /// Runs on a removed value and releases what it owns.
  using CustomReset = std::function<void(T&)>;
  /// Stores a new value in place of a plain copy; it does the assignment itself.
  using CustomAssign = std::function<void(T& destination, const T& value)>;

  explicit ComponentPool(PendingResets* pendingResets = nullptr) : pendingResets_(pendingResets) {
    rows = &components;
    copiesAsBytes = std::is_trivially_copyable_v<T>;
    if constexpr (std::is_trivially_copyable_v<T> && ConstantDefault<T>) {
      static constexpr T defaultValue{};
      defaultRow = reinterpret_cast<const std::byte*>(&defaultValue);
    }
  }

  int NumberOfComponents() const override { return components.Count(); }
  T& operator[](int i) { return components[i]; }
  BlockArray<T>& Rows() { return components; }

  void AddComponent() override { components.Add() = T{}; }

  std::any Get(int idx) const override { return std::any(components[idx]); }

  void Set(int idx, const std::any& value) override { components[idx] = Cast(value, "Set"); }

  void SetNewComponent(int idx, const std::any& value) override {
    SetNew(idx, Cast(value, "SetNewComponent"));
  }
  void SetNew(int idx, const T& value) {
    T& row = components[idx];
    if (customAssign)
      customAssign(row, value);
    else
      row = value;
  }

  void SetCustomReset(const std::any& hook) override {
    customReset = CastHook<CustomReset>(hook, "SetCustomReset");
  }
  void SetCustomAssign(const std::any& hook) override {
    customAssign = CastHook<CustomAssign>(hook, "SetCustomAssign");
  }

  void SwapAndRemove(int idx) override {
    T& row = components[idx];
    if (customReset) {
      pending_.push_back(std::move(row));
      if (pending_.size() == 1) {
        if (pendingResets_)
          pendingResets_->Add(this);
        else
          RunPendingResets();
      }
    }
    RemoveRow(idx);
  }

  void SwapAndRemoveComponentMoved(int idx) override {
    (void)components[idx];  // the range check
    RemoveRow(idx);
  }

  void RemoveAll() override {
    for (int i = 0; i < components.Count(); ++i) {
      if (customReset) pending_.push_back(std::move(components[i]));
      components[i] = T{};
    }
    while (components.Count() > 0) components.RemoveLast();
    RunPendingResets();
  }

  void MoveRowTo(int srcIdx, IComponentPool& destination) override {
    static_cast<ComponentPool&>(destination).components.Add() = std::move(components.At(srcIdx));
    RemoveRow(srcIdx);
  }

  void RunPendingResets() override {
    std::vector<T> removed;
    removed.swap(pending_);
    for (T& value : removed) customReset(value);
    if (pending_.empty()) {
      removed.clear();
      pending_.swap(removed);  // keep the storage
    }
  }

  BlockArray<T> components;
  CustomReset customReset;
  CustomAssign customAssign;

 private:
  /// Moves the last row into row idx (a row below the count) and drops the last row.
  void RemoveRow(int idx) {
    const int last = components.Count() - 1;
    T& lastRow = components.At(last);
    if (idx != last) components.At(idx) = std::move(lastRow);
    // The vacated slot must not keep alive what the removed or moved value owns;
    // a trivially copyable value owns nothing.
    if constexpr (!std::is_trivially_copyable_v<T>) lastRow = T{};
    components.RemoveLast();
  }
  static const T& Cast(const std::any& value, const char* operation) {
    const T* typed = std::any_cast<T>(&value);
    if (typed == nullptr)
      throw EcsException(std::string("ComponentPool<") + base::shortTypeName<T>() + ">." + operation +
                         ": the value is not a " + base::shortTypeName<T>());
    return *typed;
  }
  template <class Hook>
  static Hook CastHook(const std::any& hook, const char* operation) {
    if (!hook.has_value()) return {};
    const Hook* typed = std::any_cast<Hook>(&hook);
    if (typed == nullptr)
      throw EcsException(std::string("ComponentPool<") + base::shortTypeName<T>() + ">." + operation +
                         ": the hook does not take a " + base::shortTypeName<T>());
    return *typed;
  }

  PendingResets* pendingResets_;
  std::vector<T> pending_;
};

}  // namespace Nuvak::Ecs
