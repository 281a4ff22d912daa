/*
 * Turns a path and its settings into a displayed mesh, in a fixed order: validate, derive the path
 * data, generate buffers, upload them, then update colliders. Each step reads what the one before
 * it wrote. The mesh object is created once and refilled by later builds, so whatever holds it
 * keeps seeing the current shape.
 */
#include "foundation/lines/line_renderer3d.hpp"

#include <array>

#include "base/log.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/mesh_collider.hpp"

namespace Nuvak::LineRenderer3D {

// The mesh is a shared pointer, so copying it would make the clone and the original overwrite the
// same mesh. It is left empty along with the buffers and generators; a new copied field must be
// added to this list by hand.
LineRenderer3D::LineRenderer3D(const LineRenderer3D& other)
    : plat::Script(other),
      meshFilter(other.meshFilter),
      pathData(other.pathData),
      pipeMeshSettings(other.pipeMeshSettings),
      pipeType(other.pipeType),
      capType(other.capType),
      colliderType(other.colliderType),
      generateOnAwake(other.generateOnAwake),
      markDynamic(other.markDynamic),
      capsuleColliderGenerator(other.capsuleColliderGenerator) {}

void LineRenderer3D::awake() {
  if (generateOnAwake) UpdateMesh();
}

// capType matters only for the smooth pipe; the flat pipe has flat ends whatever it says. A value
// outside the enumerators falls through to the error.
bool LineRenderer3D::Generate() {
  switch (pipeType) {
    case PipeType::Smooth:
      switch (capType) {
        case CapType::Smooth:
          smoothPipeGenerator.CreateMeshSmoothEnded(pathData, meshData, pipeMeshSettings);
          return true;
        case CapType::Flat:
          smoothPipeGenerator.CreatePipeFlatEnded(pathData, meshData, pipeMeshSettings);
          return true;
      }
      break;
    case PipeType::Flat:
      flatPipeGenerator.CreatePipeFlatEnded(pathData, meshData, pipeMeshSettings);
      return true;
  }
  base::Log::error("Not implemented");
  return false;
}

void LineRenderer3D::UpdateMesh() {
  if (pathData.positions.size() < 2) return;
  // Checked before anything is cleared, so bad settings leave the last good mesh on display.
  if (pipeMeshSettings.vertexPerLoop < 2 || pipeMeshSettings.nCornerLoops < 0) {
    base::Log::error("LineRenderer3D on \"" + gameObject().name() + "\": vertexPerLoop " +
                     std::to_string(pipeMeshSettings.vertexPerLoop) + " and nCornerLoops " +
                     std::to_string(pipeMeshSettings.nCornerLoops) + " describe no tube; the mesh is kept");
    return;
  }
  if (!mesh) {
    mesh = std::make_shared<plat::Mesh>();
    if (meshFilter)
      meshFilter->setSharedMesh(mesh);
    else
      base::Log::error("LineRenderer3D on \"" + gameObject().name() + "\": no mesh filter to show the mesh");
    // Read only when the mesh is created; changing the flag afterwards has no effect on an
    // existing mesh.
    if (markDynamic) mesh->markDynamic();
  }
  // Must precede Generate, since the generators reject path data whose derived arrays do not match
  // the point count.
  pathData.UpdateData();
  Generate();

  // Clearing first keeps old indices from referring to a shorter new vertex array; for the same
  // reason vertices go in before triangles.
  mesh->clear();
  mesh->setVertices(meshData.vertices);
  mesh->setUv(meshData.uvs);
  mesh->setTriangles(meshData.triangles);
  mesh->setNormals(meshData.normals);
  mesh->recalculateBounds();

  UpdateColliders();
}

void LineRenderer3D::UpdateColliders() {
  switch (colliderType) {
    case ColliderType::None:
      return;
    case ColliderType::CapsuleCollider:
      capsuleColliderGenerator.UpdateCollider(transform(), pathData, pipeMeshSettings);
      return;
    case ColliderType::MeshCollider:
      // Capsules left from an earlier CapsuleCollider setting would otherwise stay active beside
      // the mesh collider.
      capsuleColliderGenerator.DisableCollider();
      if (getComponent<plat::MeshCollider>() == nullptr)
        gameObject().addComponent<plat::MeshCollider>().setMesh(mesh->vertices(), mesh->triangles());
      return;
  }
  base::Log::error("Not implemented");
}

namespace {
// Each name sits at the index equal to its enumerator's value, so reordering either side alone
// would mislabel values.
constexpr std::array<std::string_view, 2> PipeTypeNames = {"Smooth", "Flat"};
constexpr std::array<std::string_view, 2> CapTypeNames = {"Smooth", "Flat"};
constexpr std::array<std::string_view, 3> ColliderTypeNames = {"None", "CapsuleCollider", "MeshCollider"};
}  // namespace

std::span<const std::string_view> fieldEnumNames(LineRenderer3D::PipeType) { return PipeTypeNames; }
std::span<const std::string_view> fieldEnumNames(LineRenderer3D::CapType) { return CapTypeNames; }
std::span<const std::string_view> fieldEnumNames(LineRenderer3D::ColliderType) { return ColliderTypeNames; }

}  // namespace Nuvak::LineRenderer3D
