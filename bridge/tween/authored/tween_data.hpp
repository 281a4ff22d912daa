#pragma once
// An authored step of a timeline. Each kind holds its duration and fields and
// makes its tween from the pose the steps before it leave (GetTween).
//
// Kinds declare their fields once (fields(V&), "duration" first); TweenDataKind
// gives each the copy and field walk that TweenDataItem, the polymorphic list
// element, needs. An easing value outside the curve list is logged when the
// fields are read and becomes Linear.

#include <memory>
#include <span>
#include <string_view>

#include "bridge/tween/i_tween.hpp"
#include "foundation/easing/easing.hpp"
#include "platform/core/field_visitor.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/math/vector3.hpp"

namespace Nuvak::Tween {

class TweenData {
 public:
  virtual ~TweenData() = default;

  virtual std::shared_ptr<ITween> GetTween(plat::Vector3 currentPos, plat::Vector3 currentScale,
                                           plat::Quaternion currentRot) = 0;
  /// The kind's class name, as authored data names it.
  virtual std::string_view KindName() const = 0;
  virtual std::unique_ptr<TweenData> Clone() const = 0;
  virtual void VisitFields(plat::FieldVisitor& visitor) = 0;

  float duration = 0.0f;

 protected:
  TweenData() = default;
  TweenData(const TweenData&) = default;

  /// Linear, logged, in place of a value that names no curve.
  static void CheckEasing(Easing::EaseEnum& easing, std::string_view kind);
  /// The curve of the value; Linear, logged, when it names none.
  static Easing::EasingFunction CurveOf(Easing::EaseEnum easing, std::string_view kind);
};

/// The shared part of every kind: Self declares fields(V&) and a static kName.
template <class Self>
class TweenDataKind : public TweenData {
 public:
  std::string_view KindName() const override { return Self::kName; }
  std::unique_ptr<TweenData> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
  void VisitFields(plat::FieldVisitor& visitor) override { static_cast<Self&>(*this).fields(visitor); }
};

}  // namespace Nuvak::Tween
