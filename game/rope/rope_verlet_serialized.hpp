#pragma once

#include <any>
#include <cstdint>

#include "bridge/authoring/serialized_component.hpp"
#include "game/rope/rope_verlet_comp.hpp"

namespace TheGame::Scripts::RopeVerlet {

/// Authors a rope: its segment rest length, point count and width; the points
/// start empty and the object's pipe-mesh line renderer draws them.
class RopeVerletSerialized : public Nuvak::NuvakEcsYondraIntegration::SerializedComponent<RopeVerletComp> {
 public:
  RopeVerletSerialized() = default;
  RopeVerletSerialized(const RopeVerletSerialized&) = default;

  float ropeSegmentLength = 0.25f;
  std::int32_t segmentLength = 35;
  float lineWidth = 0.1f;

  template <class V>
  void fields(V& v) {
    SerializedComponent<>::fields(v);
    v("ropeSegmentLength", ropeSegmentLength);
    v("segmentLength", segmentLength);
    v("lineWidth", lineWidth);
  }

  std::any GetComponentData(Nuvak::Ecs::World& world) override;
};

}  // namespace TheGame::Scripts::RopeVerlet
