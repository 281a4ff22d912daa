#pragma once

namespace Nuvak::Tween {

/// One step of a timeline. A step animates the channels it implements
/// (IPositionTween, IRotationTween, IScaleTween) from its normalised time, 0 at
/// its start and 1 at its end, or runs a callback (ICallbackTween); a step with
/// neither only takes time.
class ITween {
 public:
  virtual ~ITween() = default;

 protected:
  ITween() = default;
};

}  // namespace Nuvak::Tween
