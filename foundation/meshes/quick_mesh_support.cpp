/*
 * Lets the mesh builders stop before they touch an unset mesh, and keeps the winding in one place:
 * a quad's two triangles share the edge v01-v10 and turn the same way.
 */
#include "foundation/meshes/quick_mesh_support.hpp"

#include <string>

#include "base/log.hpp"

namespace NuvakLib::QuickMesh {

bool HasMesh(const std::shared_ptr<plat::Mesh>& mesh, std::string_view component, std::string_view object) {
  if (mesh) return true;
  base::Log::error(std::string(component) + " on \"" + std::string(object) + "\": no mesh assigned");
  return false;
}

void AppendQuad(std::vector<std::int32_t>& triangles, std::int32_t v00, std::int32_t v10, std::int32_t v01,
                std::int32_t v11) {
  triangles.insert(triangles.end(), {v00, v01, v10, v10, v01, v11});
}

}  // namespace NuvakLib::QuickMesh
