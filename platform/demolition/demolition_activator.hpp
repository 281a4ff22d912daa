#pragma once
// An activator volume on a moving object (a hook): a sphere that, at every
// physics step, activates the inactive fragments it touches and, when
// demolishCluster is set, breaks the fragments it touches out of falling
// clusters.

#include <array>
#include <span>
#include <string_view>

#include "platform/core/script.hpp"

namespace plat {

class DemolitionActivator : public Script {
 public:
  enum class ActivatorType {
    OnTriggerEnter,  // acts on fragments as they come into the volume
  };
  enum class Shape { Sphere };

  ActivatorType type = ActivatorType::OnTriggerEnter;
  Shape shape = Shape::Sphere;
  /// Radius in world units, around the object's position.
  float radius = 1.0f;
  bool demolishCluster = false;

  template <class V>
  void fields(V& v) {
    v("type", type);
    v("shape", shape);
    v("radius", radius);
    v("demolishCluster", demolishCluster);
  }

  friend std::span<const std::string_view> fieldEnumNames(ActivatorType) {
    static constexpr std::array<std::string_view, 1> names = {"OnTriggerEnter"};
    return names;
  }
  friend std::span<const std::string_view> fieldEnumNames(Shape) {
    static constexpr std::array<std::string_view, 1> names = {"Sphere"};
    return names;
  }

 protected:
  void fixedUpdate() override;
};

}  // namespace plat
