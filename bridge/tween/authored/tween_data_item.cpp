/*
 * Maps between the kind names in authored data, the Kind values and the concrete step classes.
 * When fields are visited, KindOf gives the present kind, the visitor may replace it, and Make
 * builds a new step if it changed. A new kind needs its enumerator and its name at the same
 * position, a case in Make and a mention in the error text.
 */
#include "bridge/tween/authored/tween_data_item.hpp"

#include <array>

#include "bridge/tween/authored/kinds/move_td.hpp"
#include "bridge/tween/authored/kinds/move_to_td.hpp"
#include "bridge/tween/authored/kinds/rotate_axis_td.hpp"
#include "bridge/tween/authored/kinds/rotate_td.hpp"
#include "bridge/tween/authored/kinds/rotate_to_td.hpp"
#include "bridge/tween/authored/kinds/scale_td.hpp"
#include "bridge/tween/authored/kinds/scale_to_td.hpp"
#include "bridge/tween/authored/kinds/spawn_local_td.hpp"
#include "bridge/tween/authored/kinds/swing_td.hpp"
#include "bridge/tween/authored/kinds/wait.hpp"
#include "platform/scene/authored_data_error.hpp"

namespace Nuvak::Tween {

namespace {

// In the order of TweenDataItem::Kind.
constexpr std::array<std::string_view, 10> kKindNames{
    MoveTD::kName,  MoveToTD::kName,  RotateAxisTD::kName, RotateTD::kName,     RotateToTD::kName,
    ScaleTD::kName, ScaleToTD::kName, SwingTD::kName,      SpawnLocalTD::kName, Wait::kName,
};

}  // namespace

// The argument's value is unused; its type selects this overload. A name's index is its Kind
// value, so index 2 is RotateAxisTD in both lists.
std::span<const std::string_view> fieldEnumNames(TweenDataItem::Kind) { return kKindNames; }

// Compares names, so no step has to store its Kind; a ScaleTD matches at index 5.
int TweenDataItem::KindOf(const TweenData& data) {
  for (std::size_t i = 0; i < kKindNames.size(); ++i)
    if (kKindNames[i] == data.KindName()) return static_cast<int>(i);
  // Outside the enumerators, and the same value fields uses for an item without data.
  return -1;
}

std::unique_ptr<TweenData> TweenDataItem::Make(Kind kind) {
  switch (kind) {
    case Kind::MoveTD:
      return std::make_unique<MoveTD>();
    case Kind::MoveToTD:
      return std::make_unique<MoveToTD>();
    case Kind::RotateAxisTD:
      return std::make_unique<RotateAxisTD>();
    case Kind::RotateTD:
      return std::make_unique<RotateTD>();
    case Kind::RotateToTD:
      return std::make_unique<RotateToTD>();
    case Kind::ScaleTD:
      return std::make_unique<ScaleTD>();
    case Kind::ScaleToTD:
      return std::make_unique<ScaleToTD>();
    case Kind::SwingTD:
      return std::make_unique<SwingTD>();
    case Kind::SpawnLocalTD:
      return std::make_unique<SpawnLocalTD>();
    case Kind::Wait:
      return std::make_unique<Wait>();
  }
  // Reached by a value that is no enumerator; fields then finds no data and throws.
  return nullptr;
}

// Called when no step exists after the kind was visited, before its fields would be read through a
// null pointer.
void TweenDataItem::ThrowMissingKind() {
  throw plat::AuthoredDataError(
      "TimelineData.tweens: a step without \"kind\" (one of MoveTD, MoveToTD, "
      "RotateAxisTD, RotateTD, RotateToTD, ScaleTD, ScaleToTD, SwingTD, "
      "SpawnLocalTD, Wait)");
}

}  // namespace Nuvak::Tween
