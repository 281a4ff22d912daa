#pragma once
// One element of an authored step list: a TweenData of any kind, written with
// a "kind" member naming its class, then the kind's own fields:
//
//   {"kind": "ScaleTD", "duration": 0.5, "scale": [1.1, 1.1, 1.1], "easingFunction": 6}
//
// Kinds: MoveTD, MoveToTD, RotateAxisTD, RotateTD, RotateToTD, ScaleTD,
// ScaleToTD, SwingTD, SpawnLocalTD, Wait. An unknown kind is an authoring error
// the reader reports with the member; a step without a kind is one too. A copy
// holds a copy of the data.

#include <memory>

#include "bridge/tween/authored/tween_data.hpp"

namespace Nuvak::Tween {

class TweenDataItem {
 public:
  enum class Kind {
    MoveTD,
    MoveToTD,
    RotateAxisTD,
    RotateTD,
    RotateToTD,
    ScaleTD,
    ScaleToTD,
    SwingTD,
    SpawnLocalTD,
    Wait
  };
  friend std::span<const std::string_view> fieldEnumNames(Kind);

  TweenDataItem() = default;
  explicit TweenDataItem(std::unique_ptr<TweenData> data) : data(std::move(data)) {}
  TweenDataItem(const TweenDataItem& other) : data(other.data ? other.data->Clone() : nullptr) {}
  TweenDataItem& operator=(const TweenDataItem& other) {
    if (this != &other) data = other.data ? other.data->Clone() : nullptr;
    return *this;
  }
  TweenDataItem(TweenDataItem&&) noexcept = default;
  TweenDataItem& operator=(TweenDataItem&&) noexcept = default;

  template <class V>
  void fields(V& v) {
    int kind = data ? KindOf(*data) : -1;
    Kind named = static_cast<Kind>(kind);
    v("kind", named);
    if (static_cast<int>(named) != kind) data = Make(named);
    if (!data) ThrowMissingKind();
    data->VisitFields(v);
  }

  std::unique_ptr<TweenData> data;

 private:
  static int KindOf(const TweenData& data);
  static std::unique_ptr<TweenData> Make(Kind kind);
  [[noreturn]] static void ThrowMissingKind();
};

}  // namespace Nuvak::Tween
