#pragma once

#include <cstdint>
#include <vector>

#include "bridge/tween/authored/tween_data_item.hpp"
#include "bridge/tween/time_line.hpp"

namespace Nuvak::Tween {

/// An authored timeline: how it loops and its steps, in order.
struct TimelineData {
  bool isLocal = true;
  TimeLine::LoopType loopType = TimeLine::LoopType::None;
  std::int32_t loopCount = 0;
  std::vector<TweenDataItem> tweens;

  template <class V>
  void fields(V& v) {
    v("isLocal", isLocal);
    v("loopType", loopType);
    v("loopCount", loopCount);
    v("tweens", tweens);
  }
};

}  // namespace Nuvak::Tween
