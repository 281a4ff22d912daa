/*
 * Input validation and V wrapping for the pipe generators. Only the first problem found is
 * reported.
 */
#include "foundation/lines/pipe_input.hpp"

#include <cmath>
#include <string>

#include "base/log.hpp"
#include "platform/math/mathf.hpp"

namespace Nuvak::LineRenderer3D {

bool CheckPipeInput(const char* generator, const PathData& pathData, const PipeMeshSettings& settings) {
  const auto n = pathData.positions.size();
  std::string problem;
  // Tested first because n is unsigned: with no points, n - 1 in the next test would wrap to a
  // huge number.
  if (n < 2)
    problem = "the path has fewer than 2 points";
  else if (pathData.forwards.size() != n - 1 || pathData.loopRotations.size() != n - 1 ||
           pathData.lengths.size() != n - 1)
    problem = "the path data was not updated for its points";
  else if (settings.vertexPerLoop < 2)
    problem = "vertexPerLoop is " + std::to_string(settings.vertexPerLoop) + ", at least 2 is needed";
  else if (settings.nCornerLoops < 0)
    problem = "nCornerLoops is " + std::to_string(settings.nCornerLoops) + ", it cannot be negative";
  if (problem.empty()) return true;
  base::Log::error(std::string(generator) + ": " + problem + "; the mesh data is left unchanged");
  return false;
}

// Floor rounds downwards, so negatives wrap too: 2.25 gives 0.25 and -0.25 gives 0.75.
float WrapV(float v) { return plat::Mathf::clamp01(v - std::floor(v)); }

}  // namespace Nuvak::LineRenderer3D
