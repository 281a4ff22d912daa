/*
 * Checks the cutting of one mesh object into fragment objects. A test fills in the amount, seed or
 * brick grid on the shatter component and calls its fragment method, which appends the new objects
 * to the caller's list and returns how many it made. The results are judged by volume, position,
 * materials and collider. Input that can't be cut must give 0, an untouched list and one log
 * message.
 */
#include "platform/demolition/demolition_shatter.hpp"

#include <gtest/gtest.h>

#include "demolition_test.hpp"
#include "platform/physics/mesh_collider.hpp"

namespace plat::test {
namespace {

using DemolitionShatterTest = DemolitionTest;

// Adds up the signed volumes of the tetrahedra between the origin and each triangle, a · (b × c) /
// 6. For a closed mesh the parts outside cancel, wherever the origin lies. A unit cube around the
// origin has 12 triangles of 1/12 each, which gives 1. The sign follows the winding, so a mesh
// wound inside out comes out negative.
double meshVolume(const Mesh& mesh, Vector3 scale) {
  double total = 0;
  const auto t = mesh.triangles();
  const auto& v = mesh.vertices();
  for (std::size_t i = 0; i < t.size(); i += 3) {
    total +=
        Vector3::dot(Vector3::scale(v[t[i]], scale),
                     Vector3::cross(Vector3::scale(v[t[i + 1]], scale), Vector3::scale(v[t[i + 2]], scale))) /
        6.0;
  }
  return total;
}

TEST_F(DemolitionShatterTest, FragmentsAreSceneObjectsWithMeshAndConvexCollider) {
  GameObject& source = piece("Piece", nullptr, {{1, 2, 3}, {2, 1.5f, 0.3f}});
  source.setLayer(destructable);
  auto& shatter = source.addComponent<DemolitionShatter>();
  shatter.amount = 12;
  shatter.seed = 5;
  shatter.innerMaterial = innerMaterial();

  GameObject& earlier = GameObject::create("Earlier");
  std::vector<Ref<GameObject>> list = {&earlier};
  EXPECT_EQ(shatter.fragment(list), 12);
  ASSERT_EQ(list.size(), 13u);
  EXPECT_EQ(list[0].get(), &earlier);  // appended, not cleared

  double volume = 0;
  for (std::size_t i = 1; i < list.size(); ++i) {
    GameObject& f = *list[i];
    EXPECT_EQ(f.layer(), destructable);
    // The source is scaled to 2 x 1.5 x 0.3, yet the fragments have unit scale: the size is worked
    // into their vertices. That is why their volume is measured with a scale of one.
    EXPECT_EQ(f.transform().lossyScale(), Vector3::one());
    const auto* filter = f.getComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    // Submesh 0 is the original surface and submesh 1 the cut faces, in the same order as the
    // outer and inner materials checked below.
    ASSERT_EQ(filter->sharedMesh()->subMeshCount(), 2);
    EXPECT_FALSE(filter->sharedMesh()->getTriangles(0).empty());
    EXPECT_FALSE(filter->sharedMesh()->getTriangles(1).empty());
    const auto* renderer = f.getComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterials(),
              (std::vector<std::shared_ptr<Material>>{outerMaterial(), innerMaterial()}));
    const auto* collider = f.getComponent<MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->convex());
    EXPECT_EQ(collider->vertices(), filter->sharedMesh()->vertices());
    const double v = meshVolume(*filter->sharedMesh(), Vector3::one());
    // Also shows that the faces are wound outwards, as the sum would be negative otherwise.
    EXPECT_GT(v, 0);
    volume += v;
    // The fragment sits inside the source.
    const Vector3 p = f.transform().position();
    // Half the source's size on each axis: 2 / 2 = 1 along x and 0.3 / 2 = 0.15 along z, around
    // the centre at x = 1 and z = 3.
    EXPECT_LT(std::abs(p.x - 1), 1.0f);
    EXPECT_LT(std::abs(p.z - 3), 0.15f);
  }
  // The fragments together fill the source's 0.9, so no material is lost or counted twice.
  EXPECT_NEAR(volume, 2 * 1.5 * 0.3, 1e-4);
}

TEST_F(DemolitionShatterTest, SameSeedSameFragments) {
  // Builds a new source on each call, so equal results can come only from the seed and not from a
  // reused object.
  auto positions = [&](int seed) {
    GameObject& source = piece("Piece", nullptr, {{0, 0, 0}, {1, 1, 1}});
    auto& shatter = source.addComponent<DemolitionShatter>();
    shatter.amount = 8;
    shatter.seed = seed;
    std::vector<Ref<GameObject>> list;
    shatter.fragment(list);
    std::vector<Vector3> out;
    for (const auto& f : list) out.push_back(f->transform().position());
    return out;
  };
  const auto a = positions(5), b = positions(5), c = positions(6);
  ASSERT_EQ(a.size(), 8u);
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Exact equality on purpose: the same seed must repeat the cut to the last bit.
    EXPECT_EQ(a[i].x, b[i].x);
    EXPECT_EQ(a[i].y, b[i].y);
    EXPECT_EQ(a[i].z, b[i].z);
  }
  EXPECT_NE(a[0].x, c[0].x);
}

TEST_F(DemolitionShatterTest, BrickKindCutsAGrid) {
  GameObject& source = piece("Piece", nullptr, {{0, 0, 0}, {3, 2, 1}});
  auto& shatter = source.addComponent<DemolitionShatter>();
  shatter.type = FragType::Bricks;
  // Three by two by one cells on a 3 x 2 x 1 box give six unit cubes.
  shatter.bricks = {3, 2, 1};
  std::vector<Ref<GameObject>> list;
  EXPECT_EQ(shatter.fragment(list), 6);
  // Along x the box runs from -1.5 to 1.5, so the first brick spans -1.5 to -0.5 and is centred at
  // -1. Along y it spans -1 to 0, centred at -0.5.
  EXPECT_NEAR(list[0]->transform().position().x, -1.0f, 1e-5f);
  EXPECT_NEAR(list[0]->transform().position().y, -0.5f, 1e-5f);
}

TEST_F(DemolitionShatterTest, BadInputIsLoggedAndCutsNothing) {
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    int amount;
    const char* message;
  };
  auto flat = std::make_shared<Mesh>();
  flat->setVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  flat->setTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
  const Case cases[] = {
      {"no mesh", nullptr, 10, "has no mesh to fragment"},
      {"empty mesh", std::make_shared<Mesh>(), 10, "has no mesh to fragment"},
      {"flat mesh", flat, 10, "encloses no volume"},
      {"amount 0", PrimitiveMeshes::shared(PrimitiveType::Cube), 0, "is below 1"},
      {"amount -3", PrimitiveMeshes::shared(PrimitiveType::Cube), -3, "is below 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Several cases expect the same message, so the log is emptied each round to keep the count at
    // one.
    log().clear();
    GameObject& source = GameObject::create("Bad");
    source.addComponent<MeshFilter>().setSharedMesh(c.mesh);
    auto& shatter = source.addComponent<DemolitionShatter>();
    shatter.amount = c.amount;
    std::vector<Ref<GameObject>> list;
    EXPECT_EQ(shatter.fragment(list), 0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(log().count(c.message), 1);
  }
}

TEST_F(DemolitionShatterTest, NonConvexMeshIsCutAsItsHullWithAWarning) {
  // Works on a copy, because the primitive cube is shared and changing it would affect its other
  // users.
  auto dented = std::make_shared<Mesh>(*PrimitiveMeshes::shared(PrimitiveType::Cube));
  std::vector<Vector3> v = dented->vertices();
  // The cube reaches to 0.5, so this point lies inside it. The triangle added below runs to it,
  // which makes the mesh non-convex while its hull stays the cube.
  v.push_back({0, 0, 0.3f});
  dented->setVertices(v);
  std::vector<int> t = dented->triangles();
  t.insert(t.end(), {0, 1, static_cast<int>(v.size()) - 1});
  dented->setTriangles(t);
  GameObject& source = GameObject::create("Dented");
  source.addComponent<MeshFilter>().setSharedMesh(dented);
  auto& shatter = source.addComponent<DemolitionShatter>();
  shatter.amount = 5;
  std::vector<Ref<GameObject>> list;
  EXPECT_EQ(shatter.fragment(list), 5);
  EXPECT_EQ(log().count("is not convex"), 1);
}

}  // namespace
}  // namespace plat::test
