#pragma once
// A component that can be switched off: while disabled it gets no onEnable and
// (for scripts) no frame calls.

#include "platform/core/component.hpp"

namespace plat {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  /// Runs onEnable / onDisable at once when the object is active and the
  /// component awoken.
  void setEnabled(bool enabled);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
  bool lifecycleEnabled() const override { return enabled_; }

 private:
  bool enabled_ = true;
};

}  // namespace plat
