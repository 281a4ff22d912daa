/*
 * Calls the debug drawing helpers and reads back the line segments they add to the engine's debug
 * line list. That list is shared by the whole process, so the fixture empties it around each test,
 * and tests clear it again between shapes to count from zero. Segments are checked by index, which
 * makes the drawing order part of what is tested. The last tests cover logging and the marker
 * objects the helpers put in the scene.
 */
#include "foundation/debug/nuv_debug.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/debug/box_cast.hpp"
#include "platform/core/project_settings.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/render/debug.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/render/texture2d.hpp"
#include "platform/testkit/engine_test.hpp"
#include "platform/ui/raw_image.hpp"

namespace {

using NuvakLib::DebugUtils::NuvDebug;
using plat::Color;
using plat::Debug;
using plat::Quaternion;
using plat::Vector2;
using plat::Vector3;

const Color kRed(1, 0, 0, 1);

// Compares each component with a tolerance, for points that went through a rotation or a sine and
// may differ in the last bits.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class NuvDebugTest : public plat::testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Debug::clearLines();
  }
  void TearDown() override {
    Debug::clearLines();
    EngineTest::TearDown();
  }
  static const std::vector<plat::DebugLine>& Lines() { return Debug::lines(); }
};

TEST_F(NuvDebugTest, LinesCarryColourAndDuration) {
  NuvDebug::DrawLine({0, 0, 0}, {1, 2, 3}, kRed, 2.5f);
  NuvDebug::DrawRay(plat::Ray({1, 0, 0}, {0, 2, 0}), 3.0f, kRed);
  // This overload uses the vector as given, length included: (1, 1, 1) + (0, 0, 2) ends at (1, 1,
  // 3).
  NuvDebug::DrawRay(Vector3(1, 1, 1), Vector3(0, 0, 2), kRed);
  ASSERT_EQ(Lines().size(), 3u);
  EXPECT_EQ(Lines()[0].end, Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(Lines()[0].remaining, 2.5f);
  EXPECT_FLOAT_EQ(Lines()[0].color.r, 1.0f);
  EXPECT_EQ(Lines()[1].end, Vector3(1, 3, 0));  // the ray's direction is unit length
  EXPECT_EQ(Lines()[2].end, Vector3(1, 1, 3));
  // A hit without a collider adds no cross.
  plat::RaycastHit miss;
  NuvDebug::DrawRay(plat::Ray({0, 0, 0}, {1, 0, 0}), 1.0f, miss, 0.5f, kRed);
  // Three lines from above plus the ray itself.
  EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(NuvDebugTest, CrossAxisCubeAndRect) {
  // The size is the reach to each side of the centre: the x line starts at 1 - 0.5, the y line at
  // 1 + 0.5, and the z line ends at 1 - 0.5.
  NuvDebug::DrawCross({1, 1, 1}, 0.5f, kRed);
  ASSERT_EQ(Lines().size(), 3u);
  EXPECT_EQ(Lines()[0].start, Vector3(0.5f, 1, 1));
  EXPECT_EQ(Lines()[1].start, Vector3(1, 1.5f, 1));
  EXPECT_EQ(Lines()[2].end, Vector3(1, 1, 0.5f));
  Debug::clearLines();
  NuvDebug::DrawAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  ASSERT_EQ(Lines().size(), 3u);
  EXPECT_FLOAT_EQ(Lines()[1].color.g, 1.0f);
  EXPECT_FLOAT_EQ(Lines()[2].color.b, 1.0f);
  Debug::clearLines();
  // The size is the full edge length, so the corners lie at x = 10 ± 1, y = ±2 and z = ±3.
  NuvDebug::DrawCube({10, 0, 0}, {2, 4, 6}, Quaternion::identity(), kRed);
  ASSERT_EQ(Lines().size(), 12u);
  EXPECT_EQ(Lines()[0].start, Vector3(11, 2, 3));
  EXPECT_EQ(Lines()[0].end, Vector3(9, 2, 3));
  EXPECT_EQ(Lines()[8].start, Vector3(11, 2, 3));  // verticals join top corner i to bottom corner i
  EXPECT_EQ(Lines()[8].end, Vector3(11, -2, 3));
  Debug::clearLines();
  // The rectangle lies in the XZ plane, with the second size component along z: x = ±1, z = ±2.
  // The last line ends where the first starts, which closes the outline.
  NuvDebug::DrawRect({0, 0, 0}, {2, 4}, Quaternion::identity(), kRed);
  ASSERT_EQ(Lines().size(), 4u);
  EXPECT_EQ(Lines()[0].start, Vector3(-1, 0, 2));
  EXPECT_EQ(Lines()[0].end, Vector3(1, 0, 2));
  EXPECT_EQ(Lines()[3].end, Vector3(-1, 0, 2));
}

TEST_F(NuvDebugTest, CirclesSpheresAndCylinders) {
  NuvDebug::DrawCircleOnXZ({0, 1, 0}, 2.0f, kRed, 0.0f, 8);
  ASSERT_EQ(Lines().size(), 8u);
  for (const auto& line : Lines()) {
    EXPECT_NEAR(line.start.y, 1.0f, 1e-5f);
    EXPECT_NEAR(Vector2(line.start.x, line.start.z).magnitude(), 2.0f, 1e-5f);
  }
  // The last step has to come back to the start point; a tolerance is needed because the angle has
  // gone a full turn.
  ExpectNear(Lines().back().end, Lines().front().start);
  Debug::clearLines();
  NuvDebug::DrawSphere({0, 0, 0}, 1.0f, kRed);
  // 45 is three circles of 15 steps, the step count the capsule test below also relies on.
  EXPECT_EQ(Lines().size(), 45u);
  Debug::clearLines();
  // Each of the 6 steps adds three lines, 18 in total: a top segment, a bottom segment and one
  // that ends at the bottom. The height of 2 is the full height, so the rims lie at y = 1 and y =
  // -1.
  NuvDebug::DrawCylinder({0, 0, 0}, {0, 1, 0}, 2.0f, 0.5f, kRed, 0.0f, 6);
  ASSERT_EQ(Lines().size(), 18u);
  EXPECT_NEAR(Lines()[0].start.y, 1.0f, 1e-5f);
  EXPECT_NEAR(Lines()[1].start.y, -1.0f, 1e-5f);
  EXPECT_NEAR(Lines()[2].end.y, -1.0f, 1e-5f);
}

TEST_F(NuvDebugTest, CapsulesFollowTheColliderAxis) {
  plat::GameObject& go = plat::GameObject::create("Capsule");
  go.transform().setPosition({0, 5, 0});
  auto& capsule = go.addComponent<plat::CapsuleCollider>();
  capsule.setRadius(0.5f);
  // The height includes both caps: 3 - 2 x 0.5 leaves 2 between the cap centres, so each lies 1
  // from the middle at (0, 5, 0).
  capsule.setHeight(3.0f);
  capsule.setDirection(0);
  NuvDebug::DrawCapsule(capsule, kRed);
  // 6 circles of 15 steps, then 4 side lines, which run along x for an x-axis capsule.
  ASSERT_EQ(Lines().size(), 94u);
  // The 6 x 15 circle segments take indices 0 to 89, so the side lines start at 90.
  for (std::size_t i = 90; i < 94; ++i) {
    EXPECT_NEAR(std::fabs(Lines()[i].start.x - Lines()[i].end.x), 2.0f, 1e-5f);
    EXPECT_NEAR((Lines()[i].start - Vector3(-1, 5, 0)).magnitude(), 0.5f,
                1e-5f);  // about the turned top centre
  }
  // The local circles turn with the capsule, start points included: the XY circle starts at
  // local top + (1, 1, 0) / sqrt 2 x r, the XZ circle at local top + (0, 0, -r).
  const float s = 0.5f / std::sqrt(2.0f);
  // Turning y onto the x axis maps (x, y) to (-y, x). The local top (0, 1) becomes (-1, 0) and the
  // offset (s, s) becomes (-s, s), which added to the position gives (-1 - s, 5 + s).
  ExpectNear(Lines()[0].start, Vector3(-1.0f - s, 5.0f + s, 0.0f));
  // Index 15 opens the second circle. Its start offset points along z, the axis of the turn, so
  // the turn leaves it unchanged.
  ExpectNear(Lines()[15].start, Vector3(-1.0f, 5.0f, -0.5f));
  // Index 45 opens the fourth circle, the first one around the other cap centre at (1, 5, 0).
  ExpectNear(Lines()[45].start, Vector3(1.0f - s, 5.0f + s, 0.0f));
}

TEST_F(NuvDebugTest, FieldOfViewArchAndBezier) {
  // Two steps give three lines, one per step boundary, so the middle one runs straight along the
  // forward direction.
  NuvDebug::DrawFieldOfView({0, 0, 0}, {0, 0, 1}, 45.0f, 1.0f, 2.0f, kRed, 0.0f, 2);
  ASSERT_EQ(Lines().size(), 3u);
  ExpectNear(Lines()[1].start, Vector3(0, 0, 0));
  ExpectNear(Lines()[1].end, Vector3(0, 0, 2));
  EXPECT_NEAR(Lines()[0].end.x, -std::sqrt(4.5f) + 0.0f, 1e-4f);
  Debug::clearLines();
  NuvDebug::DrawArch({0, 0, 0}, {0, 0, 1}, 90.0f, 0.0f, 1.0f, kRed, 0.0f, 2);
  ASSERT_EQ(Lines().size(), 3u);
  // The angle counts to each side of forward: 90 degrees either way from +z reaches -x with the
  // first line and +x with the last.
  ExpectNear(Lines()[0].end, Vector3(-1, 0, 0));
  ExpectNear(Lines()[2].end, Vector3(1, 0, 0));
  Debug::clearLines();
  // Two steps sample the curve at t = 0 and t = 1. Each sample is joined to the previous point,
  // which begins as the start point, so the first line has no length and the second spans the
  // whole curve.
  NuvDebug::DrawBezier({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {3, 0, 0}, kRed, 2);
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[0].start, Lines()[0].end);
  EXPECT_EQ(Lines()[1].start, Vector3(0, 0, 0));
  EXPECT_EQ(Lines()[1].end, Vector3(3, 0, 0));
  Debug::clearLines();
  NuvDebug::DrawBezier({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {3, 0, 0}, kRed, 0);
  NuvDebug::DrawBezier({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {3, 0, 0}, kRed, 1);
  // Zero steps draw nothing. One step draws a single line that stays at the start point, so the
  // lone sample is taken at t = 0.
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].end, Vector3(0, 0, 0));
}

TEST_F(NuvDebugTest, PathsLoopsAndOffsets) {
  NuvDebug::DrawPathLooped(std::vector<Vector2>{{0, 0}, {1, 0}}, kRed);
  // Two points give one line; a closing line would just cover it again.
  EXPECT_EQ(Lines().size(), 1u);
  NuvDebug::DrawPathLooped(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, kRed);
  ASSERT_EQ(Lines().size(), 4u);
  // Index 0 is the two-point path, 1 and 2 join the three points, and 3 closes the loop, running
  // from the first point to the last.
  EXPECT_EQ(Lines()[3].start, Vector3(0, 0, 0));
  EXPECT_EQ(Lines()[3].end, Vector3(1, 1, 0));
  // Three items go into an array created with 2, and the path has one line fewer than items. The
  // flat points are drawn at z = 0.
  Nuvak::Ecs::DynamicArray<Vector2> array(2);
  array.Add() = {0, 0};
  array.Add() = {0, 1};
  array.Add() = {0, 2};
  Debug::clearLines();
  NuvDebug::DrawPath(array, kRed);
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[1].end, Vector3(0, 2, 0));
  Debug::clearLines();
  NuvDebug::DrawPathLoopedWthOffset(std::vector<Vector2>{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}, kRed, 1.0f);
  ASSERT_EQ(Lines().size(), 4u);
  // Each corner moves outwards by the offset along its diagonal, (1, 1) / sqrt 2, so 1 becomes
  // about 1.707. Shifting the edges by 1 instead would put the corner at 2.
  const float d = 1.0f + 1.0f / std::sqrt(2.0f);
  ExpectNear(Lines()[0].start, Vector3(d, d, 0));
  // Here the closing line runs from the last corner back to the first, the reverse of
  // DrawPathLooped above.
  ExpectNear(Lines()[3].end, Vector3(d, d, 0));
}

TEST_F(NuvDebugTest, PlaneTrianglesAndWireFrames) {
  // The point (5, 9, 5) is first projected onto the plane y = 2, giving (5, 2, 5). The 3 is the
  // length of the normal line, which therefore ends at y = 5.
  NuvDebug::DrawPlane(plat::Plane(Vector3(0, 1, 0), Vector3(0, 2, 0)), 3.0f, {5, 9, 5}, {2, 2}, kRed);
  ASSERT_EQ(Lines().size(), 9u);
  EXPECT_EQ(Lines()[4].start, Vector3(5, 2, 5));
  EXPECT_EQ(Lines()[4].end, Vector3(5, 5, 5));
  for (const auto& line : Lines()) EXPECT_NEAR(line.start.y, 2.0f, 1e-5f);
  Debug::clearLines();
  // Points are taken in groups of three, so the fourth one, which completes no triangle, is
  // ignored.
  NuvDebug::DrawTriangle(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {9, 9, 9}}, kRed);
  ASSERT_EQ(Lines().size(), 3u);
  EXPECT_EQ(Lines()[2].end, Vector3(0, 0, 0));
  Debug::clearLines();
  plat::Mesh mesh;
  const std::vector<Vector3> vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
  mesh.setVertices(vertices);
  mesh.setTriangles(std::vector<int>{0, 1, 2, 2, 1, 3});
  NuvDebug::DrawWireFrame(mesh, kRed);
  // Two triangles with three edges each; the shared edge between vertices 1 and 2 is drawn twice.
  EXPECT_EQ(Lines().size(), 6u);
  NuvDebug::DrawWireFrame(mesh, plat::Matrix4x4::trs({0, 0, 10}, Quaternion::identity(), Vector3::one()),
                          kRed);
  ASSERT_EQ(Lines().size(), 12u);
  // Index 6 is the first line of the second drawing, with vertex 0 moved by the matrix.
  EXPECT_EQ(Lines()[6].start, Vector3(0, 0, 10));
  EXPECT_EQ(mesh.vertices()[0], Vector3(0, 0, 0));  // the mesh itself is untouched
}

TEST_F(NuvDebugTest, BoxCasts) {
  using Box = NuvDebug::BoxCast::Box;
  const Box box({1, 0, 0}, {1, 2, 3});
  // The second argument holds half extents and front means -z: (1 - 1, 0 + 2, 0 - 3). The local
  // corners below leave out the centre.
  EXPECT_EQ(box.frontTopLeft(), Vector3(0, 2, -3));
  EXPECT_EQ(box.backBottomRight(), Vector3(2, -2, 3));
  EXPECT_EQ(box.localBackTopRight(), Vector3(1, 2, 3));
  const Box turned({0, 0, 0}, {1, 1, 1}, Quaternion::euler(0, 90, 0));
  // A quarter turn about y maps (x, z) to (z, -x), so the corner (-1, 1, -1) lands on (-1, 1, 1).
  ExpectNear(turned.localFrontTopLeft, Vector3(-1, 1, 1));
  NuvDebug::BoxCast::DrawBox(box, kRed);
  EXPECT_EQ(Lines().size(), 12u);
  Debug::clearLines();
  NuvDebug::BoxCast::DrawBoxCast({0, 0, 0}, {1, 1, 1}, {0, 0, 0}, Quaternion::identity(), 5.0f, kRed);
  // Eight lines join the corners of the start box to those of the end box, then each box adds its
  // 12 edges. With a zero direction the joining lines have no length and the two boxes coincide.
  ASSERT_EQ(Lines().size(), 8u + 24u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(Lines()[i].start, Lines()[i].end);
  for (std::size_t i = 8; i < 20; ++i) EXPECT_EQ(Lines()[i].start, Lines()[i + 12].start);
  // The direction is normalised before it is scaled: (0, 0, 4) becomes (0, 0, 1), and 2 of it from
  // z = 1 reaches 3.
  EXPECT_EQ(NuvDebug::BoxCast::CastCenterOnCollision({1, 1, 1}, {0, 0, 4}, 2.0f), Vector3(1, 1, 3));
  Debug::clearLines();
  NuvDebug::BoxCast::DrawBoxCastOnHit({0, 0, 0}, {1, 1, 1}, {2, 0, 0}, Quaternion::identity(), 3.0f, kRed);
  ASSERT_EQ(Lines().size(), 12u);
  // The box is drawn at the hit, 3 along the unit direction, so its centre is (3, 0, 0) and its
  // front top left corner (2, 1, -1).
  EXPECT_EQ(Lines()[0].start, Vector3(2, 1, -1));
}

TEST_F(NuvDebugTest, LoggingLayerMasks) {
  const std::string text = NuvDebug::LayerMaskToString((1 << 0) | (1 << 8));
  // Each set bit adds the layer's name and a separator, so the text ends with ", " and an empty
  // mask gives an empty string.
  EXPECT_EQ(text,
            plat::ProjectSettings::layerToName(0) + ", " + plat::ProjectSettings::layerToName(8) + ", ");
  EXPECT_EQ(NuvDebug::LayerMaskToString(0), "");
  NuvDebug::LogLayerMask(1);
  NuvDebug::Log("hits", 3, 2.5f);
  EXPECT_TRUE(log().contains("Default, "));
  EXPECT_TRUE(log().contains("hits, 3, 2.5"));
}

TEST_F(NuvDebugTest, MarkerObjects) {
  NuvDebug::NuvakDebugHelper& helper = NuvDebug::Helper();
  EXPECT_EQ(&NuvDebug::Helper(), &helper);
  EXPECT_EQ(helper.gameObject().name(), "Nuvak Debug Helper");
  EXPECT_EQ(helper.textInfos.Capacity(), 32);

  plat::GameObject& marker = NuvDebug::DebugGameObject({1, 2, 3}, Quaternion::euler(0, 90, 0), "Marker");
  EXPECT_EQ(marker.transform().position(), Vector3(1, 2, 3));
  auto body = std::make_shared<plat::Material>();
  plat::GameObject& character = NuvDebug::DebugCharacter({0, 0, 5}, Quaternion::identity(), "Hero", body);
  ASSERT_EQ(character.transform().childCount(), 2);
  EXPECT_EQ(character.transform().getChild(0).localPosition(), Vector3(0, 1, 0));
  EXPECT_EQ(character.transform().getChild(1).localScale(), Vector3(1, 0.25f, 1));
  EXPECT_EQ(
      character.transform().getChild(0).gameObject().getComponent<plat::MeshRenderer>()->sharedMaterial(),
      body);

  plat::Material material;
  plat::GameObject& shown = NuvDebug::DebugMaterial(material, "Mat");
  // The marker shows another material instance, so changing it on the marker leaves the caller's
  // material alone.
  EXPECT_NE(shown.getComponent<plat::MeshRenderer>()->sharedMaterial().get(), &material);

  auto source = std::make_shared<plat::RenderTexture>(4, 2);
  plat::GameObject& texture = NuvDebug::DebugTexture(*source, "Tex");
  auto* image = texture.getComponent<plat::RawImage>();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->texture(), nullptr);
  EXPECT_EQ(image->texture()->width(), 4);
  // No render target may stay active after the texture has been read, or later drawing would go
  // into it.
  EXPECT_EQ(plat::RenderTexture::active(), nullptr);
}

}  // namespace
