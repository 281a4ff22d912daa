/*
 * Builds the scenes for the demolition tests. A layout of boxes is turned into source pieces, each
 * piece is shattered, and the fragments are gathered under one root that is set up for demolition
 * and left inactive as a template. playBuilding clones that template and activates the clone, so
 * one costly preparation can serve several runs. resetDemolition puts the global settings in place
 * that the rest relies on, and the last functions supply ready layouts.
 */
#include "demolition_building.hpp"

#include "platform/core/destroy.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/demolition/demolition_connectivity.hpp"
#include "platform/demolition/demolition_rigid.hpp"
#include "platform/demolition/demolition_shatter.hpp"
#include "platform/demolition/demolition_sound.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"

namespace plat::test {

// The layer name, the playing flag and the list of playing sources are global, so values from one
// test would otherwise carry over into the next.
void resetDemolition() {
  ProjectSettings::setLayerName(destructableLayer, "Destructable");
  DemolitionRigid::setApplicationIsPlaying(true);
  DemolitionSound::playingSources().clear();
}

// The same instance is returned on every call, so a test can tell outer from inner surfaces by
// comparing pointers.
std::shared_ptr<Material> outerMaterial() {
  static auto m = std::make_shared<Material>();
  return m;
}

std::shared_ptr<Material> innerMaterial() {
  static auto m = std::make_shared<Material>();
  return m;
}

GameObject& makePiece(const std::string& name, Transform* parent, PieceBox box) {
  GameObject& go = GameObject::create(name);
  go.transform().setParent(parent, false);
  go.transform().setPosition(box.centre);
  // The shared cube mesh gets its size from the scale. This is a local scale, so box.size is the
  // true size only under an unscaled parent.
  go.transform().setLocalScale(box.size);
  go.addComponent<MeshFilter>().setSharedMesh(PrimitiveMeshes::shared(PrimitiveType::Cube));
  go.addComponent<MeshRenderer>().setSharedMaterial(outerMaterial());
  return go;
}

GameObject& makeGround() {
  GameObject& go = GameObject::create("Ground");
  // The box is 1 thick and centred at -0.5, which puts its top at y = 0, where the lowest pieces
  // stand.
  go.transform().setPosition({0, -0.5f, 0});
  go.addComponent<BoxCollider>().setSize({200, 1, 200});
  return go;
}

GameObject& prepareBuilding(const BuildingLayout& layout) {
  GameObject& root = GameObject::create("Building");
  std::vector<GameObject*> walls;
  std::vector<Ref<GameObject>> fragments;
  for (std::size_t w = 0; w < layout.walls.size(); ++w) {
    GameObject& wall = GameObject::create("Wall" + std::to_string(w));
    wall.transform().setParent(&root.transform(), false);
    walls.push_back(&wall);
    for (std::size_t p = 0; p < layout.walls[w].size(); ++p) {
      GameObject& source =
          makePiece(wall.name() + "Piece" + std::to_string(p), &wall.transform(), layout.walls[w][p]);
      auto& shatter = source.addComponent<DemolitionShatter>();
      // Each piece gets the same seed, so a layout shatters the same way each time it is prepared.
      shatter.seed = layout.seed;
      shatter.type = FragType::Voronoi;
      shatter.amount = layout.perPiece;
      shatter.innerMaterial = innerMaterial();
      shatter.fragment(fragments);
      // Fragments move directly under the root with their world pose kept. They have to leave
      // their wall before it is destroyed below, as its children go with it.
      for (const auto& f : fragments) f->transform().setParent(&root.transform(), true);
    }
  }
  // Destruction is immediate so that the walls and their source pieces are gone before setupRoot
  // runs.
  for (GameObject* wall : walls) destroyImmediate(wall);
  root.setLayer(destructableLayer);
  // The layer is set on each fragment as well as the root, and matches the activation layer chosen
  // below.
  for (const auto& f : fragments) f->setLayer(destructableLayer);

  auto& rigid = root.addComponent<DemolitionRigid>();
  rigid.initialization = DemolitionRigid::InitType::AtStart;
  rigid.objectType = DemolitionRigid::ObjectType::MeshRoot;
  rigid.simulationType = DemolitionRigid::SimType::Inactive;
  rigid.physics.materialType = MaterialType::Glass;
  rigid.activation.byOffset = layout.shardOffset;
  rigid.activation.byConnectivity = true;
  rigid.activation.layer = destructableLayer;
  auto& connectivity = root.addComponent<DemolitionConnectivity>();
  connectivity.type = DemolitionConnectivity::ConnectivityType::ByTriangles;
  connectivity.expand = layout.expand;
  connectivity.demolishable = true;
  // The root is set up as if outside play mode, and the flag is restored straight afterwards. The
  // rigid and connectivity settings above must be complete by this point.
  DemolitionRigid::setApplicationIsPlaying(false);
  rigid.setupRoot();
  DemolitionRigid::setApplicationIsPlaying(true);
  auto& sound = root.addComponent<DemolitionSound>();
  sound.demolition.enable = true;
  sound.demolition.once = true;
  sound.demolition.clip = std::make_shared<AudioClip>("Crash", 0.5f);
  rigid.sound = &sound;
  for (const auto& f : fragments) {
    // This follows setupRoot because every fragment needs its own DemolitionRigid by now. A layout
    // weight of zero or less leaves the mass settings alone.
    auto* shard = f->getComponent<DemolitionRigid>();
    if (layout.weight > 0) {
      shard->physics.massBy = DemolitionRigid::MassBy::MassProperty;
      shard->physics.mass = layout.weight;
    }
  }
  // The template stays inactive so that it does not take part in the simulation itself; only its
  // clones are switched on.
  root.setActive(false);
  return root;
}

GameObject& playBuilding(const GameObject& templateRoot) {
  GameObject& clone = instantiate(templateRoot);
  clone.setActive(true);
  return clone;
}

BuildingLayout rowOfPieces(int count, int perPiece) {
  BuildingLayout layout;
  layout.perPiece = perPiece;
  layout.walls.emplace_back();
  // Pieces are 1 wide with centres at 0.5 + i, so neighbours share a face: the first spans x from
  // 0 to 1, the second from 1 to 2. A height of 1.5 centred at 0.75 rests them on the ground.
  for (int i = 0; i < count; ++i) layout.walls[0].push_back({{0.5f + i, 0.75f, 0}, {1, 1.5f, 0.3f}});
  return layout;
}

BuildingLayout threeWalls(int seed) {
  BuildingLayout layout;
  layout.seed = seed;
  layout.perPiece = 30;
  // Left wall: 2 pieces along z.
  layout.walls.push_back({{{-2.15f, 1.5f, -1.0f}, {0.3f, 3, 2}}, {{-2.15f, 1.5f, 1.0f}, {0.3f, 3, 2}}});
  // Closed side: 2 x 2 pieces, facing +z.
  layout.walls.emplace_back();
  // Here i steps along x and j upwards: the columns span -2.3 to 0 and 0 to 2.3, the rows 0 to 1.5
  // and 1.5 to 3. The inner face lies at z = 2.15 - 0.15 = 2, where the side walls end, so the
  // three walls touch.
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j)
      layout.walls[1].push_back({{-1.15f + 2.3f * i, 0.75f + 1.5f * j, 2.15f}, {2.3f, 1.5f, 0.3f}});
  }
  // Right wall: 2 x 2 pieces along z.
  layout.walls.emplace_back();
  // Now i steps along z, covering -2 to 0 and 0 to 2, while j again picks the lower or upper row.
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j)
      layout.walls[2].push_back({{2.15f, 0.75f + 1.5f * j, -1.0f + 2.0f * i}, {0.3f, 1.5f, 2}});
  }
  return layout;
}

}  // namespace plat::test
