#pragma once
// Demonstration: fills authored lines with zigzag, sharp, straight and circle
// paths, wobbles the jiggle lines along a Bezier curve, and rebuilds every line
// each frame with the component's radius and ring settings.
#include <cstdint>
#include <vector>

#include "foundation/lines/line_renderer3d.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/script.hpp"

namespace Nuvak::LineRenderer3D {

class Examples : public plat::Script {
 public:
  Examples() = default;
  Examples(const Examples&) = default;

  /// nPoints points from (0, radius, 0) turned by 360 / (nPoints - 1) degrees about z
  /// per point: the last repeats the first.
  static std::vector<plat::Vector3> Circle(plat::Vector3 center, std::int32_t nPoints, float radius);

  float radius = 0.25f;
  float circleRadius = 2.0f;
  std::int32_t vertexPerLoop = 10;
  std::int32_t jigglePointCount = 10;
  std::int32_t nCorner = 1;
  std::vector<plat::Ref<LineRenderer3D>> zigzagLines;
  std::vector<plat::Ref<LineRenderer3D>> circleLines;
  std::vector<plat::Ref<LineRenderer3D>> jiggleLines;
  std::vector<plat::Ref<LineRenderer3D>> straightLines;
  std::vector<plat::Ref<LineRenderer3D>> sharpLines;
  std::vector<plat::Ref<LineRenderer3D>> lines;
  std::vector<plat::Vector3> zigZagPositions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2},
                                                {0, 1, 2}, {0, 1, 3}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}};
  std::vector<plat::Vector3> sharpPositions = {{0, 0, 0}, {0, 0, 10},    {0, 0, 0},
                                               {1, 0, 0}, {1.1f, 0, 10}, {1, 0, 10},
                                               {2, 0, 0}, {2.1f, 10, 0}, {2, 0, 0}};
  std::vector<plat::Vector3> straightPositions = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2},
                                                  {0, 0, 3}, {0, 0, 4}, {0, 0, 5}};

  template <class V>
  void fields(V& v) {
    v("radius", radius);
    v("circleRadius", circleRadius);
    v("vertexPerLoop", vertexPerLoop);
    v("jigglePointCount", jigglePointCount);
    v("nCorner", nCorner);
    v("zigzagLines", zigzagLines);
    v("circleLines", circleLines);
    v("jiggleLines", jiggleLines);
    v("straightLines", straightLines);
    v("sharpLines", sharpLines);
  }

 protected:
  void awake() override;
  void update() override;
};

}  // namespace Nuvak::LineRenderer3D
