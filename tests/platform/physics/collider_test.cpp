/*
 * Checks how colliders become shapes in the physics world, mostly by firing rays at them and
 * comparing where they hit. Tests build objects with the fixture's helpers, change a size, parent,
 * body or switch, and then query or step the simulation. Shapes follow such changes at the next
 * query or step, so a result must be read after one of these. Bodies are stepped long enough to
 * settle before resting heights are compared.
 */
#include "platform/physics/collider.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "physics_test.hpp"
#include "platform/core/destroy.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/mesh_collider.hpp"

namespace plat::test {
namespace {

using ColliderTest = PhysicsTest;

// A cube of edge 1 centred on the origin, as a mesh.
std::vector<Vector3> unitCube() {
  std::vector<Vector3> cube;
  // The three bits of i pick the sign of x, y and z: i = 5 is binary 101 and gives (0.5, -0.5,
  // 0.5). The triangle list below depends on this order.
  for (int i = 0; i < 8; ++i)
    cube.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
  return cube;
}
// Two triangles per face, indexing the corners in the order of unitCube. The first six entries use
// corners 0 to 3, the face at z = -0.5.
std::vector<std::int32_t> unitCubeTriangles() {
  return {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
          2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7};
}

// Where a ray from far along -dir towards the origin first meets the colliders.
float surfaceAlong(Vector3 dir) {
  // The ray starts 50 units out, so a hit after 48 means a surface 2 from the origin. This needs
  // dir to have unit length and the shape to lie within 50 units. A miss returns -1, which no
  // expected surface equals.
  RaycastHit hit;
  if (!Physics::raycast(dir * 50.0f, -dir, hit)) return -1.0f;
  return 50.0f - hit.distance;
}

// Each case builds one object at the origin and measures it in one direction. The capsule of
// height 0.2 cannot be shorter than its two caps, so it acts as a sphere and reaches its radius of
// 0.5.
TEST_F(ColliderTest, ShapesHaveTheirSizesCentresAndScales) {
  struct Case {
    const char* what;
    std::function<void(GameObject&)> make;
    Vector3 dir;
    float surface;  // distance from the origin to the surface along dir
  };
  const Case cases[] = {
      {"box",
       [](GameObject& g) {
         g.addComponent<BoxCollider>().setSize({2, 4, 6});
       },
       {0, 1, 0},
       2.0f},
      {"box centre",
       [](GameObject& g) {
         // The centre shifts the box by 1, and half its default edge adds 0.5.
         g.addComponent<BoxCollider>().setCenter({0, 0, 1});
       },
       {0, 0, 1},
       1.5f},
      {"box scaled",
       [](GameObject& g) {
         g.transform().setLocalScale({3, 1, 1});
         g.addComponent<BoxCollider>();
       },
       {1, 0, 0},
       1.5f},
      {"sphere", [](GameObject& g) { g.addComponent<SphereCollider>().setRadius(2); }, {1, 0, 0}, 2.0f},
      {"sphere scaled by the largest axis",
       [](GameObject& g) {
         // A sphere cannot become an ellipsoid, so one factor has to serve for all directions. The
         // largest, 4, turns the default radius 0.5 into 2, even along x where the scale is 1.
         g.transform().setLocalScale({1, 4, 2});
         g.addComponent<SphereCollider>();
       },
       {1, 0, 0},
       2.0f},
      {"capsule along y", [](GameObject& g) { g.addComponent<CapsuleCollider>(); }, {0, 1, 0}, 1.0f},
      {"capsule along y, side", [](GameObject& g) { g.addComponent<CapsuleCollider>(); }, {1, 0, 0}, 0.5f},
      {"capsule along x",
       [](GameObject& g) {
         // The height includes the caps, so the tip lies at 5 / 2 = 2.5 and not at 2.5 plus the
         // radius.
         auto& c = g.addComponent<CapsuleCollider>();
         c.setDirection(0);
         c.setHeight(5);
         c.setRadius(1);
       },
       {1, 0, 0},
       2.5f},
      {"capsule shorter than its caps",
       [](GameObject& g) { g.addComponent<CapsuleCollider>().setHeight(0.2f); },
       {0, 1, 0},
       0.5f},
      {"turned object",
       [](GameObject& g) {
         // A quarter turn about z brings the long local x side onto world y, giving 4 / 2 = 2.
         g.transform().setRotation(Quaternion::euler(0, 0, 90));
         g.addComponent<BoxCollider>().setSize({4, 1, 1});
       },
       {0, 1, 0},
       2.0f},
  };
  for (const Case& c : cases) {
    GameObject& go = GameObject::create(c.what);
    c.make(go);
    EXPECT_NEAR(surfaceAlong(c.dir), c.surface, 1e-3f) << c.what;
    // The object must go at once, or the next case's ray could hit it instead of its own shape.
    destroyImmediate(go);
  }
}

TEST_F(ColliderTest, BoundsEncloseTheShapeInTheWorld) {
  // The helper takes the centre and the full size, so the extents expected below are half of 2, 4
  // and 6.
  GameObject& go = box("Box", {1, 2, 3}, {2, 4, 6});
  const Bounds b = go.getComponent<Collider>()->bounds();
  EXPECT_NEAR(b.center.x, 1.0f, 1e-4f);
  EXPECT_NEAR(b.center.z, 3.0f, 1e-4f);
  EXPECT_NEAR(b.extents.x, 1.0f, 1e-4f);
  EXPECT_NEAR(b.extents.y, 2.0f, 1e-4f);
  EXPECT_NEAR(b.extents.z, 3.0f, 1e-4f);
  go.getComponent<Collider>()->setEnabled(false);
  // A disabled collider reports empty bounds instead of its last ones.
  EXPECT_EQ(go.getComponent<Collider>()->bounds().extents, Vector3::zero());
}

TEST_F(ColliderTest, BoundsOfATurnedHullHugItsShape) {
  // A unit cube turned 45 degrees about y. Its hull is the cube moved in by the margin
  // and rounded by it again, so the box reaches (0.5 - m) sqrt(2) + m along x and z.
  GameObject& go = GameObject::create("Turned");
  go.transform().setRotation(Quaternion::euler(0, 45, 0));
  auto& mesh = go.addComponent<MeshCollider>();
  mesh.setConvex(true);
  mesh.setMesh(unitCube(), unitCubeTriangles());
  // Read from the shape code so that the expectation follows a changed margin. The x and z reach
  // works out to about 0.7071 - 0.414 m, a little less than a sharp cube's; y stays 0.5 because
  // the turn is about that axis.
  const float m = ShapeSpec::hullMargin;
  const Bounds b = mesh.bounds();
  EXPECT_NEAR(b.extents.x, (0.5f - m) * std::sqrt(2.0f) + m, 1e-4f);
  EXPECT_NEAR(b.extents.y, 0.5f, 1e-4f);
  EXPECT_NEAR(b.extents.z, (0.5f - m) * std::sqrt(2.0f) + m, 1e-4f);
}

TEST_F(ColliderTest, AHullOfCornersRepeatedPerFaceIsTheHullOfTheCorners) {
  // Flat-shaded meshes list each corner once per face: the same cube, 24 points.
  const std::vector<Vector3> corners = unitCube();
  const std::vector<std::int32_t> cornerTriangles = unitCubeTriangles();
  std::vector<Vector3> perFace;
  std::vector<std::int32_t> perFaceTriangles;
  for (std::int32_t index : cornerTriangles) {
    // The size is taken before the push, so it is the index of the point added next. Reversing the
    // two lines would shift the indices by one.
    perFaceTriangles.push_back(static_cast<std::int32_t>(perFace.size()));
    perFace.push_back(corners[static_cast<std::size_t>(index)]);
  }
  // And a point just above the top, which must not be taken for a repeated corner.
  perFace.push_back({0.0f, 0.7f, 0.0f});
  // The upward direction is left out because the added point changes the hull there. The other
  // faces keep their place at the middle, where the rays hit.
  const Vector3 sides[] = {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}};

  std::vector<float> plain;
  GameObject& a = GameObject::create("Corners");
  auto& cube = a.addComponent<MeshCollider>();
  cube.setConvex(true);
  cube.setMesh(corners, cornerTriangles);
  for (const Vector3& d : sides) plain.push_back(surfaceAlong(d));
  // Both hulls sit at the origin, so the first must be gone before the second is measured.
  destroyImmediate(a);

  GameObject& b = GameObject::create("PerFace");
  auto& repeated = b.addComponent<MeshCollider>();
  repeated.setConvex(true);
  repeated.setMesh(perFace, perFaceTriangles);
  // No triangle uses this point, so the hull has to come from the vertices and not from the
  // triangles.
  EXPECT_NEAR(surfaceAlong({0, 1, 0}), 0.7f, 1e-3f) << "the point above the top is part of the hull";
  // Compared exactly: repeated corners must not alter the hull even by rounding.
  for (std::size_t i = 0; i < std::size(sides); ++i) EXPECT_EQ(surfaceAlong(sides[i]), plain[i]) << i;
}

TEST_F(ColliderTest, ColliderMovedToAScaledBodyTakesItsNewSize) {
  GameObject& small = GameObject::create("Small");
  // Without gravity the bodies stay put during the steps, so the heights below need no allowance
  // for falling.
  body(small).setUseGravity(false);
  GameObject& large = GameObject::create("Large");
  large.transform().setPosition({10, 0, 0});
  large.transform().setLocalScale({2, 2, 2});
  body(large).setUseGravity(false);
  GameObject& ball = sphere("Ball", {0, 0, 0}, 0.5f);
  ball.transform().setParent(&small.transform());
  steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  // Moved under the scaled body, keeping its local pose: centred on it, twice the size.
  ball.transform().setParent(&large.transform(), false);
  steps(1);
  EXPECT_EQ(ball.getComponent<Collider>()->attachedRigidbody(), large.getComponent<Rigidbody>());
  ASSERT_TRUE(Physics::raycast({10, 5, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
  // Nothing may remain at the old place under the first body.
  EXPECT_FALSE(Physics::raycast({0, 5, 0}, {0, -1, 0}));
}

TEST_F(ColliderTest, EnabledSwitchTakesTheColliderInAndOut) {
  GameObject& wall = box("Wall", {0, 0, 5});
  Collider& c = *wall.getComponent<Collider>();
  c.setEnabled(false);
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
  c.setEnabled(true);
  EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
  // Deactivating the object removes the collider although its own switch is still on.
  wall.setActive(false);
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(ColliderTest, ChildCollidersOfABodyFormOneCompound) {
  // A dumbbell: two spheres on children of one body, falling on a floor.
  floor();
  GameObject& root = GameObject::create("Dumbbell");
  root.transform().setPosition({0, 3, 0});
  Rigidbody& rb = body(root, 2.0f);
  GameObject& left = sphere("Left", {-1, 3, 0}, 0.5f);
  GameObject& right = sphere("Right", {1, 3, 0}, 0.5f);
  // The spheres were placed in world coordinates, and parenting keeps them there, one unit to each
  // side of the root.
  left.transform().setParent(&root.transform());
  right.transform().setParent(&root.transform());
  EXPECT_EQ(left.getComponent<Collider>()->attachedRigidbody(), &rb);
  EXPECT_EQ(right.getComponent<Collider>()->attachedRigidbody(), &rb);
  // Enough steps for the fall from y = 3 and for the body to settle.
  steps(150);
  // It rests on both spheres, level, and its children moved with it.
  EXPECT_NEAR(root.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(left.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(right.transform().position().y, 0.5f, 0.03f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({1, 5, 0}, {0, -1, 0}, hit));
  // The hit names the child's collider, but its rigidbody and transform are those of the root that
  // owns the compound.
  EXPECT_EQ(hit.collider.get(), right.getComponent<Collider>());
  EXPECT_EQ(hit.rigidbody.get(), &rb);
  EXPECT_EQ(hit.transform.get(), &root.transform());
}

TEST_F(ColliderTest, RemovingTheBodyMakesItsCollidersStatic) {
  GameObject& go = box("Box", {0, 5, 0});
  Rigidbody& rb = body(go);
  EXPECT_EQ(go.getComponent<Collider>()->attachedRigidbody(), &rb);
  // Only the body component is destroyed; the object and its collider stay.
  destroyImmediate(rb);
  EXPECT_EQ(go.getComponent<Collider>()->attachedRigidbody(), nullptr);
  steps(10);
  // Exact equality, since a collider without a body must not fall at all.
  EXPECT_EQ(go.transform().position().y, 5.0f);
  EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 1, 0}));
}

TEST_F(ColliderTest, TriggerSwitchLetsBodiesThrough) {
  GameObject& shelf = box("Shelf", {0, 1, 0}, {4, 0.2f, 4});
  Rigidbody& crate = body(box("Crate", {0, 2, 0}, {0.5f, 0.5f, 0.5f}));
  steps(60);
  // The shelf's top is at 1 + 0.1 and the crate's half edge is 0.25, so it rests at 1.35.
  EXPECT_NEAR(crate.transform().position().y, 1.35f, 0.03f);
  shelf.getComponent<Collider>()->setIsTrigger(true);
  steps(30);
  // The crate was resting, so the switch must also set it moving again. Had the shelf still held
  // it, it would remain at 1.35.
  EXPECT_LT(crate.transform().position().y, 0.5f);
}

TEST_F(ColliderTest, ConvexMeshFallsAndRestsOnAConcaveMeshFloor) {
  const std::vector<Vector3> quad = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
  const std::vector<std::int32_t> quadTriangles = {0, 1, 2, 0, 2, 3};
  GameObject& ground = GameObject::create("Ground");
  // The floor stays concave, which is allowed because it has no body. The falling piece needs
  // setConvex(true) to be part of one.
  ground.addComponent<MeshCollider>().setMesh(quad, quadTriangles);

  GameObject& piece = GameObject::create("Piece");
  piece.transform().setPosition({0, 3, 0});
  auto& mesh = piece.addComponent<MeshCollider>();
  mesh.setConvex(true);
  mesh.setMesh(unitCube(), unitCubeTriangles());
  Rigidbody& rb = body(piece);
  steps(150);
  // Resting on the floor, the hull's small margin included.
  EXPECT_NEAR(rb.transform().position().y, 0.5f, 0.03f);
}

TEST_F(ColliderTest, UnusableMeshesAreLoggedAndTakeNoPart) {
  GameObject& empty = GameObject::create("Empty");
  empty.addComponent<MeshCollider>();
  // Shapes are made at the next step or query.
  EXPECT_FALSE(Physics::raycast({0.2f, 5, 0.2f}, {0, -1, 0}));
  // The message appears only after the raycast above, which makes the shapes.
  EXPECT_TRUE(log().contains("MeshCollider on Empty: the mesh has no triangles"));
  GameObject& broken = GameObject::create("Broken");
  const std::vector<Vector3> vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  // Three vertices allow indices 0 to 2, so 7 is out of range.
  const std::vector<std::int32_t> triangles = {0, 1, 7};
  broken.addComponent<MeshCollider>().setMesh(vertices, triangles);
  EXPECT_FALSE(Physics::raycast({0.2f, 5, 0.2f}, {0, -1, 0}));
  EXPECT_TRUE(log().contains("MeshCollider on Broken: a triangle index is outside the vertices"));
  // A concave mesh cannot move with a body.
  GameObject& moving = GameObject::create("Moving");
  // The triangle is valid this time, and the ray at (0.2, 0.2) would cross it, so the miss below
  // comes from the refusal and not from bad aim.
  moving.addComponent<MeshCollider>().setMesh(vertices, std::vector<std::int32_t>{0, 1, 2});
  body(moving);
  steps(1);
  EXPECT_TRUE(log().contains("MeshCollider on Moving: a concave mesh cannot be part of a rigid body"));
  EXPECT_FALSE(Physics::raycast({0.2f, 5, 0.2f}, {0, -1, 0}));
}

}  // namespace
}  // namespace plat::test
