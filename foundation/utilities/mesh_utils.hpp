#pragma once
// Merging meshes, and the built-in shapes' meshes made once per run.
#include <map>
#include <memory>
#include <vector>

#include "platform/render/mesh.hpp"
#include "platform/render/primitive_type.hpp"

namespace NuvakLib::Utils::MeshUtils {

/// Submesh 0 of every mesh, unmoved, into the one submesh of `mesh`. Normals and UVs a
/// mesh lacks are filled with zeros.
void CombineMeshes(plat::Mesh& mesh, const std::vector<std::shared_ptr<plat::Mesh>>& meshes);
/// The same into a new mesh.
std::shared_ptr<plat::Mesh> CombineMeshes(const std::vector<std::shared_ptr<plat::Mesh>>& meshes);

/// The shape's mesh: the first request creates a primitive object of that kind, which
/// stays in the scene, and keeps its shared mesh for the rest of the run.
std::shared_ptr<plat::Mesh> GetPrimitiveMesh(plat::PrimitiveType primitiveType);

inline std::map<plat::PrimitiveType, std::shared_ptr<plat::Mesh>> meshMap;

}  // namespace NuvakLib::Utils::MeshUtils
