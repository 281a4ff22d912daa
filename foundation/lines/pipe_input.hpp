#pragma once
// The checks both pipe generators make before touching any buffer.
#include "foundation/lines/path_data.hpp"
#include "foundation/lines/pipe_mesh_settings.hpp"

namespace Nuvak::LineRenderer3D {

/// True when the path has at least two points with derived data for them and the
/// settings describe a tube; otherwise logs an error naming `generator` and returns false.
bool CheckPipeInput(const char* generator, const PathData& pathData, const PipeMeshSettings& settings);

/// The fractional part of a V coordinate, kept within [0, 1].
float WrapV(float v);

}  // namespace Nuvak::LineRenderer3D
