#pragma once

#include <functional>
#include <vector>

#include "platform/core/script.hpp"

namespace Nuvak::NuvakEcsYondraIntegration {

/// Relays its object's animator inverse-kinematics passes to listeners.
class IKListenerMono : public plat::Script {
 public:
  /// Takes the layer index.
  using IKListener = std::function<void(int)>;

  IKListenerMono() = default;
  IKListenerMono(const IKListenerMono& other) : plat::Script(other), listeners(other.listeners) {}

  /// Called in order, empty ones skipped, on every pass.
  std::vector<IKListener> listeners;

 protected:
  void onAnimatorIk(int layer) override {
    // By index: a listener may add another.
    for (std::size_t i = 0; i < listeners.size(); ++i)
      if (listeners[i]) listeners[i](layer);
  }
};

}  // namespace Nuvak::NuvakEcsYondraIntegration
