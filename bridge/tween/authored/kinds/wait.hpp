/*
 * Supplies a tween that takes nothing from the pose or the authored data.
 */
#pragma once

#include "bridge/tween/authored/tween_data.hpp"
#include "bridge/tween/kinds/wait_tween.hpp"

namespace Nuvak::Tween {

/// A pause of `duration`.
class Wait : public TweenDataKind<Wait> {
 public:
  static constexpr std::string_view kName = "Wait";

  std::shared_ptr<ITween> GetTween(plat::Vector3, plat::Vector3, plat::Quaternion) override {
    // The duration is not handed over; it stays in the step's data, as for the other kinds.
    return std::make_shared<WaitTween>();
  }

  template <class V>
  void fields(V& v) {
    v("duration", duration);
  }
};

}  // namespace Nuvak::Tween
