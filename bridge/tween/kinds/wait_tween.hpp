#pragma once

#include <memory>

#include "bridge/tween/i_tween.hpp"

namespace Nuvak::Tween {

/// A step without a channel: it only takes time. The builder shares one instance.
class WaitTween : public ITween {
 public:
  static const std::shared_ptr<WaitTween>& Instance() {
    static const std::shared_ptr<WaitTween> instance = std::make_shared<WaitTween>();
    return instance;
  }
};

}  // namespace Nuvak::Tween
