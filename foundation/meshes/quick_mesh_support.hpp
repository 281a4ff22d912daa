#pragma once
// What the quick mesh components share: the mesh guard and the quad order.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/mesh.hpp"

namespace NuvakLib::QuickMesh {

/// False (and logged, naming the component and its object) when no mesh was assigned.
bool HasMesh(const std::shared_ptr<plat::Mesh>& mesh, std::string_view component, std::string_view object);

/// Appends the triangles (v00, v01, v10) and (v10, v01, v11).
void AppendQuad(std::vector<std::int32_t>& triangles, std::int32_t v00, std::int32_t v10, std::int32_t v01,
                std::int32_t v11);

}  // namespace NuvakLib::QuickMesh
