/*
 * Turns one mesh into a set of separate scene objects. The input is checked first, so a rejected
 * mesh leaves the scene and the caller's list untouched; then the fracture runs in world space and
 * each piece gets its own mesh, materials and collider. The source object itself is neither hidden
 * nor destroyed here.
 */
#include "platform/demolition/demolition_shatter.hpp"

#include "base/log.hpp"
#include "platform/core/game_object.hpp"
#include "platform/demolition/mesh_fracture.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace plat {

int DemolitionShatter::fragment(std::vector<Ref<GameObject>>& fragments) {
  const MeshFilter* filter = getComponent<MeshFilter>();
  const std::shared_ptr<Mesh> mesh = filter != nullptr ? filter->sharedMesh() : nullptr;
  if (!mesh || mesh->vertexCount() == 0) {
    base::Log::error("[DemolitionShatter] " + name() + " has no mesh to fragment");
    return 0;
  }
  // Only the Voronoi type is held to a minimum amount; other types go on to the cut whatever its
  // value.
  if (type == FragType::Voronoi && amount < 1) {
    base::Log::error("[DemolitionShatter] " + name() + ": fragment amount " + std::to_string(amount) +
                     " is below 1; nothing is cut");
    return 0;
  }
  const FractureResult result = fractureMesh(mesh->vertices(), mesh->triangles(),
                                             transform().localToWorldMatrix(), {type, amount, seed, bricks});
  if (result.source == MeshSolidKind::Degenerate) {
    base::Log::error("[DemolitionShatter] " + name() + ": the mesh encloses no volume; nothing is cut");
    return 0;
  }
  // Unlike the degenerate case this goes on, with pieces that fill the hull, hollows included.
  if (result.source == MeshSolidKind::Hull) {
    base::Log::warning("[DemolitionShatter] " + name() + ": the mesh is not convex; its convex hull is cut");
  }

  const MeshRenderer* renderer = getComponent<MeshRenderer>();
  const std::shared_ptr<Material> outer = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
  int made = 0;
  for (const FragmentGeometry& piece : result.fragments) {
    // Numbering starts at 1 in every call, so fragmenting "Wall" twice gives two objects named
    // "Wall_frag_1".
    GameObject& object = GameObject::create(name() + "_frag_" + std::to_string(++made));
    object.setLayer(gameObject().layer());
    // Only the position is set: the object's rotation and scale already went into the cut through
    // its matrix.
    object.transform().setPosition(piece.position);

    auto fragmentMesh = std::make_shared<Mesh>();
    fragmentMesh->setVertices(piece.mesh.vertices);
    fragmentMesh->setNormals(piece.mesh.normals);
    // Submeshes 0 and 1 must keep the order of the two materials below, or cut faces would show
    // the outer material.
    fragmentMesh->setSubMeshCount(2);
    fragmentMesh->setTriangles(piece.mesh.outerTriangles, 0);
    fragmentMesh->setTriangles(piece.mesh.innerTriangles, 1);
    object.addComponent<MeshFilter>().setSharedMesh(fragmentMesh);
    object.addComponent<MeshRenderer>().setSharedMaterials({outer, innerMaterial});

    auto& collider = object.addComponent<MeshCollider>();
    collider.setConvex(true);
    collider.setMesh(piece.mesh.vertices, fragmentMesh->triangles());
    fragments.emplace_back(&object);
  }
  return made;
}

}  // namespace plat
