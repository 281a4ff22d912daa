/*
 * Each start-up hands fixed paths to the demonstration lines and gathers them into one list. Every
 * frame then recomputes the jiggle paths, copies the shared tube settings onto each line in that
 * list and rebuilds its mesh. The list is filled only at start-up, so a line added to a group
 * later is not rebuilt here.
 */
#include "foundation/lines/examples.hpp"

#include <cmath>

#include "foundation/lines/math_utils.hpp"
#include "platform/core/time.hpp"
#include "platform/math/quaternion.hpp"

namespace Nuvak::LineRenderer3D {
namespace {

void Assign(const std::vector<plat::Ref<LineRenderer3D>>& targets, const std::vector<plat::Vector3>& points,
            std::vector<plat::Ref<LineRenderer3D>>& all) {
  for (const auto& line : targets) {
    // Null references still enter the list, which is why update tests each one again.
    if (line) line->pathData.positions = points;
    all.push_back(line);
  }
}

}  // namespace

std::vector<plat::Vector3> Examples::Circle(plat::Vector3 center, std::int32_t nPoints, float radius) {
  std::vector<plat::Vector3> points;
  if (nPoints <= 0) return points;
  const plat::Quaternion step = plat::Quaternion::euler(0.0f, 0.0f, 360.0f / static_cast<float>(nPoints - 1));
  plat::Vector3 offset(0.0f, radius, 0.0f);
  for (std::int32_t i = 0; i < nPoints; ++i) {
    points.push_back(center + offset);
    offset = step * offset;
  }
  return points;
}

void Examples::awake() {
  lines.clear();
  Assign(zigzagLines, zigZagPositions, lines);
  Assign(sharpLines, sharpPositions, lines);
  Assign(straightLines, straightPositions, lines);
  Assign(circleLines, Circle(plat::Vector3::zero(), 20, circleRadius), lines);
  // No path is set here because update writes one before its first build.
  for (const auto& line : jiggleLines) lines.push_back(line);
}

void Examples::update() {
  const plat::Vector3 end(0.0f, 0.0f, 15.0f);
  // The two handles swing in opposite directions between -5 and 5, so the curve is a straight line
  // whenever the sine is zero.
  const float s = 5.0f * std::sin(plat::Time::time());
  for (const auto& line : jiggleLines) {
    if (!line) continue;
    auto& positions = line->pathData.positions;
    positions.clear();
    for (std::int32_t j = 0; j < jigglePointCount; ++j) {
      // Ten points give t = 0, 1/9, ... 1; a single point would otherwise divide by zero.
      const float t =
          jigglePointCount > 1 ? static_cast<float>(j) / static_cast<float>(jigglePointCount - 1) : 0.0f;
      positions.push_back(MathUtils::CalculateBezier(plat::Vector3::zero(),
                                                     end * 0.25f + plat::Vector3::up() * s, end,
                                                     end * 0.75f + plat::Vector3::down() * s, t));
    }
  }
  for (const auto& line : lines) {
    if (!line) continue;
    line->pipeMeshSettings.radius = radius;
    line->pipeMeshSettings.vertexPerLoop = vertexPerLoop;
    line->pipeMeshSettings.nCornerLoops = nCorner;
    line->UpdateMesh();
  }
}

}  // namespace Nuvak::LineRenderer3D
