#pragma once

#include <cstdint>

#include "ecs/dynamic_array.hpp"
#include "ecs/i_component.hpp"
#include "foundation/lines/line_renderer3d.hpp"
#include "game/rope/rope_segment.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"

namespace TheGame::Scripts::RopeVerlet {

/// A hook's rope, on the rope object under the hook. Each rope owns its points.
struct RopeVerletComp : Nuvak::Ecs::IComponent {
  /// The gun's rope end; the last point follows it.
  plat::Ref<plat::Transform> endPointTransform;
  /// Pins on the gun for the second-, third- and fourth-last points.
  plat::Ref<plat::Transform> secondTransform;
  plat::Ref<plat::Transform> thirdTransform;
  plat::Ref<plat::Transform> fourthTransform;
  /// Rest length of one segment.
  float ropeSegmentLength = 0.0f;
  /// Rope radius of the pipe mesh, and the floor height.
  float lineWidth = 0.0f;
  /// The number of points (not a length).
  std::int32_t segmentLength = 0;
  /// The points, index 0 at the hook.
  Nuvak::Ecs::DynamicArray<RopeSegment> segments{1};
  plat::Ref<Nuvak::LineRenderer3D::LineRenderer3D> lineRenderer;
};

}  // namespace TheGame::Scripts::RopeVerlet
