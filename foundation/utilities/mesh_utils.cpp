/*
 * Joins meshes by appending their vertex data and shifting their triangle indices, and serves the
 * meshes of built-in shapes from the shared meshMap, which is filled on demand.
 */
#include "foundation/utilities/mesh_utils.hpp"

#include "foundation/utilities/primitive_object.hpp"
#include "platform/render/mesh_filter.hpp"

namespace NuvakLib::Utils::MeshUtils {

void CombineMeshes(plat::Mesh& mesh, const std::vector<std::shared_ptr<plat::Mesh>>& meshes) {
  std::vector<plat::Vector3> vertices, normals;
  std::vector<plat::Vector2> uv;
  std::vector<int> triangles;
  for (const auto& part : meshes) {
    if (!part) continue;
    // A part's indices count from its own first vertex, so they move up by the number already
    // gathered: after a part with 24 vertices, index 0 becomes 24.
    const auto offset = static_cast<int>(vertices.size());
    const std::size_t count = part->vertices().size();
    vertices.insert(vertices.end(), part->vertices().begin(), part->vertices().end());
    // Normals and UVs must stay as long as the vertex list, or later parts would be misaligned. A
    // part whose count differs is padded as a whole and its partial data dropped.
    if (part->normals().size() == count)
      normals.insert(normals.end(), part->normals().begin(), part->normals().end());
    else
      normals.resize(normals.size() + count);
    if (part->uv().size() == count)
      uv.insert(uv.end(), part->uv().begin(), part->uv().end());
    else
      uv.resize(uv.size() + count);
    for (int index : part->getTriangles(0)) triangles.push_back(index + offset);
  }
  // The target is first changed here, after all parts were copied, so it may itself be one of
  // them.
  mesh.clear();
  mesh.setVertices(vertices);
  mesh.setNormals(normals);
  mesh.setUv(uv);
  mesh.setTriangles(triangles);
}

std::shared_ptr<plat::Mesh> CombineMeshes(const std::vector<std::shared_ptr<plat::Mesh>>& meshes) {
  auto mesh = std::make_shared<plat::Mesh>();
  CombineMeshes(*mesh, meshes);
  return mesh;
}

std::shared_ptr<plat::Mesh> GetPrimitiveMesh(plat::PrimitiveType primitiveType) {
  auto found = meshMap.find(primitiveType);
  if (found != meshMap.end()) return found->second;
  const plat::GameObject& go = CreatePrimitiveObject(primitiveType);
  std::shared_ptr<plat::Mesh> mesh = go.getComponent<plat::MeshFilter>()->sharedMesh();
  // The map keeps its own shared reference, so the mesh outlives the scene object should that be
  // destroyed.
  meshMap.emplace(primitiveType, mesh);
  return mesh;
}

}  // namespace NuvakLib::Utils::MeshUtils
