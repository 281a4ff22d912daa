#include "game/rope/rope_verlet_serialized.hpp"

#include <algorithm>

namespace TheGame::Scripts::RopeVerlet {

std::any RopeVerletSerialized::GetComponentData(Nuvak::Ecs::World& world) {
  component.ropeSegmentLength = ropeSegmentLength;
  component.segmentLength = segmentLength;
  component.lineWidth = lineWidth;
  // The array grows by doubling, so it starts with room for at least one point.
  component.segments = Nuvak::Ecs::DynamicArray<RopeSegment>(std::max(segmentLength, 1));
  component.lineRenderer = getComponent<Nuvak::LineRenderer3D::LineRenderer3D>();
  return SerializedComponent::GetComponentData(world);
}

}  // namespace TheGame::Scripts::RopeVerlet
