/*
 * Renders small scenes offscreen and checks pixels against colours and places worked out by hand
 * or by the camera's own projection. Each test builds its objects with the fixture's helpers,
 * calls render() to draw and read back, then samples the picture with at(). Table tests call
 * restart() before each case, since objects and renderer settings would otherwise carry over.
 * Under a white ambient light and no other, a surface shows its plain material colour.
 */
#include "platform/gl/gl_scene_renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/transform.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/math/quaternion.hpp"
#include "platform/render/debug.hpp"
#include "platform/render/light.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "tests/platform/gl/gl_test.hpp"

namespace plat::test {
namespace {

struct ScreenBox {
  float left, bottom, right, top;
};

// Where the camera puts the corners of a box: the region it must fill on screen.
ScreenBox projected(const Camera& camera, Vector3 center, Vector3 size) {
  // Starts inside out, so the first corner sets all four sides and later ones only widen them.
  ScreenBox r{1e9f, 1e9f, -1e9f, -1e9f};
  // Bits 0, 1 and 2 of i pick the side on x, y and z: i = 5 (binary 101) is the corner at +x, -y,
  // +z.
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner = center + Vector3{(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y,
                                            (i & 4 ? 0.5f : -0.5f) * size.z};
    const Vector3 s = camera.worldToScreenPoint(corner);
    r = {std::min(r.left, s.x), std::min(r.bottom, s.y), std::max(r.right, s.x), std::max(r.top, s.y)};
  }
  return r;
}

using GlSceneRendererTest = GlTest;

TEST_F(GlSceneRendererTest, ABoxFillsTheRegionTheCameraProjectsItToAndTheSkyIsElsewhere) {
  struct Case {
    const char* name;
    bool orthographic;
    Vector3 center;
    Vector3 size;
  };
  const Case cases[] = {
      {"perspective, centred", false, {0, 0, 0}, {2, 2, 2}},
      {"perspective, off to the upper right", false, {3, 1.5f, 2}, {1.5f, 1, 1}},
      {"orthographic", true, {-2, -1, 0}, {3, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    Camera& cam = camera();
    cam.setOrthographic(c.orthographic);
    cam.setOrthographicSize(3.0f);
    box(c.center, c.size, Color::red());
    render();

    const ScreenBox r = projected(cam, c.center, c.size);
    // More than 6 pixels leaves more than 3 to look at once the 1.5 pixel margin is taken off both
    // sides.
    ASSERT_GT(r.right - r.left, 6.0f);
    ASSERT_GT(r.top - r.bottom, 6.0f);
    int inside = 0, outside = 0, wrongInside = 0, wrongOutside = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const Color32 p = at(x, y);
        // A band of 1.5 pixels on both sides of each edge counts as neither, as rounding can go
        // either way there and a box seen off axis does not quite fill the corners of its bounding
        // rectangle.
        if (px > r.left + 1.5f && px < r.right - 1.5f && py > r.bottom + 1.5f && py < r.top - 1.5f) {
          ++inside;
          // Red, lit by the ambient light only: no green or blue at all.
          if (!(p.r > 60 && p.g == 0 && p.b == 0)) ++wrongInside;
        } else if (px < r.left - 1.5f || px > r.right + 1.5f || py < r.bottom - 1.5f || py > r.top + 1.5f) {
          ++outside;
          if (!close(p, of(kSky), 1)) ++wrongOutside;
        }
      }
    }
    // Zero wrong pixels would prove nothing if hardly any were looked at.
    EXPECT_GT(inside, 30);
    EXPECT_GT(outside, 30);
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(wrongOutside, 0);
  }
}

TEST_F(GlSceneRendererTest, FacesAreLitByTheSunAlongItsForwardPlusTheAmbientLight) {
  struct Case {
    const char* name;
    Quaternion sunRotation;
    float expected;  // ambient 0.42 + intensity 0.5 x cos(angle to the face)
  };
  // cos 60 = 0.5 halves the sun's 0.5 to 0.25; from behind the cosine is negative and must add
  // nothing rather than darken.
  const Case cases[] = {
      {"into the face", Quaternion::identity(), 0.42f + 0.5f},
      {"at 60 degrees", Quaternion::euler(0, 60, 0), 0.42f + 0.25f},
      {"from behind", Quaternion::euler(0, 180, 0), 0.42f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    renderer().settings().ambientLight = {0.42f, 0.42f, 0.42f, 1.0f};
    camera();
    // A quad faces -z, towards the camera.
    GameObject& quad = GameObject::create("Quad");
    quad.transform().setLocalScale({4, 4, 1});
    quad.addComponent<MeshFilter>().setSharedMesh(PrimitiveMeshes::shared(PrimitiveType::Quad));
    quad.addComponent<MeshRenderer>().setSharedMaterial(material(Color::white()));
    GameObject& sun = GameObject::create("Sun");
    sun.transform().setRotation(c.sunRotation);
    sun.addComponent<Light>().setIntensity(0.5f);
    render();
    const Color32 middle = at(kWidth / 2, kHeight / 2);
    // Rounds to the nearest byte: 0.42 + 0.25 = 0.67 is 170.85, so 171.
    const int level = static_cast<int>(c.expected * 255.0f + 0.5f);
    EXPECT_NEAR(middle.r, level, 2);
    EXPECT_NEAR(middle.g, level, 2);
    EXPECT_NEAR(middle.b, level, 2);
  }
}

TEST_F(GlSceneRendererTest, OnlyFrontFacesShowAlsoUnderAMirroringScale) {
  struct Case {
    const char* name;
    Quaternion rotation;
    Vector3 scale;
    bool visible;
  };
  // A negative x scale reverses the winding of the triangles on screen. Culling has to allow for
  // that, or the two mirrored cases would come out the wrong way round.
  const Case cases[] = {
      {"front", Quaternion::identity(), {4, 4, 1}, true},
      {"back", Quaternion::euler(0, 180, 0), {4, 4, 1}, false},
      {"front, mirrored in x", Quaternion::identity(), {-4, 4, 1}, true},
      {"back, mirrored in x", Quaternion::euler(0, 180, 0), {-4, 4, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    camera();
    GameObject& quad = GameObject::create("Quad");
    quad.transform().setRotation(c.rotation);
    quad.transform().setLocalScale(c.scale);
    quad.addComponent<MeshFilter>().setSharedMesh(PrimitiveMeshes::shared(PrimitiveType::Quad));
    quad.addComponent<MeshRenderer>().setSharedMaterial(material(Color::green()));
    render();
    // Compared with the sky, not with green, as the shade of green depends on the ambient light
    // left at its default.
    EXPECT_EQ(!close(at(kWidth / 2, kHeight / 2), of(kSky), 1), c.visible);
  }
}

TEST_F(GlSceneRendererTest, EachSubmeshHasItsMaterialAndTheLastOneServesTheRest) {
  // Two quads side by side in one mesh: the left one submesh 0, the right one submesh 1.
  auto mesh = std::make_shared<Mesh>();
  // The quads meet at x = 0 but do not share vertices, so the second one starts at index 4.
  const std::vector<Vector3> vertices = {{-2, -1, 0}, {-2, 1, 0}, {0, 1, 0}, {0, -1, 0},
                                         {0, -1, 0},  {0, 1, 0},  {2, 1, 0}, {2, -1, 0}};
  mesh->setVertices(vertices);
  mesh->setSubMeshCount(2);
  // Indices count through the whole vertex list, also for submesh 1. Each triangle runs clockwise
  // as seen from -z, which makes it a front face for the camera.
  mesh->setTriangles(std::vector<int>{0, 1, 2, 0, 2, 3}, 0);
  mesh->setTriangles(std::vector<int>{4, 5, 6, 4, 6, 7}, 1);
  const Color outer{0.8f, 0.2f, 0.2f, 1.0f};
  const Color inner{0.2f, 0.1f, 0.05f, 1.0f};
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<Material>> materials;
    Color left, right;
  };
  const Case cases[] = {
      {"two materials", {material(outer), material(inner)}, outer, inner},
      {"one material", {material(outer)}, outer, outer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    renderer().settings().ambientLight = Color::white();
    Camera& cam = camera();
    GameObject& fragment = GameObject::create("Fragment");
    fragment.addComponent<MeshFilter>().setSharedMesh(mesh);
    // With one material for two submeshes, the second must fall back on the last in the list
    // instead of staying undrawn.
    fragment.addComponent<MeshRenderer>().setSharedMaterials(c.materials);
    render();
    EXPECT_TRUE(close(at(cam.worldToScreenPoint({-1, 0, 0})), of(c.left)));
    EXPECT_TRUE(close(at(cam.worldToScreenPoint({1, 0, 0})), of(c.right)));
  }
}

TEST_F(GlSceneRendererTest, SeeThroughSurfacesBlendOverWhatIsBehindWhateverTheOrder) {
  renderer().settings().ambientLight = Color::white();
  Camera& cam = camera();
  // The glass is created first and is nearer the camera.
  GameObject& glass = box({0, 0, -2}, {2, 2, 0.2f}, Color(0, 0, 1, 0.5f));
  // Reaches from -2 to 2 in x and y against the glass's -1 to 1, so it also shows beside the
  // glass.
  box({0, 0, 1}, {4, 4, 1}, Color::red());
  (void)glass;
  render();
  // One layer of half-transparent blue over red is 0.5 x 255 = 127.5 in both channels. A second
  // layer from the cube's far side would leave red at about 64.
  EXPECT_TRUE(close(at(cam.worldToScreenPoint({0, 0, 0})), Color32(128, 0, 128, 255), 2));
  // Past the edge of the glass on screen: 1.6 / 10.5 = 0.152 from the camera's axis, against 1 /
  // 7.9 = 0.127 for the glass's near edge.
  EXPECT_TRUE(close(at(cam.worldToScreenPoint({1.6f, 1.6f, 0.5f})), Color32(255, 0, 0, 255), 1));
}

TEST_F(GlSceneRendererTest, LinesParticlesAndDebugLinesAreDrawnWhereTheyAre) {
  Camera& cam = camera();
  GameObject& rope = GameObject::create("Rope");
  auto& line = rope.addComponent<LineRenderer>();
  line.setSharedMaterial(material(Color::white()));
  line.setPositionCount(2);
  line.setPosition(0, {-3, 2, 0});
  line.setPosition(1, {3, 2, 0});
  // Half of 0.6 to either side puts the band between y = 1.7 and y = 2.3.
  line.setStartWidth(0.6f);
  line.setEndWidth(0.6f);
  line.setStartColor(Color::green());
  line.setEndColor(Color::green());

  GameObject& dust = GameObject::create("Dust");
  dust.transform().setPosition({-2, -2, 0});
  auto& particles = dust.addComponent<ParticleSystem>();
  particles.main().startColor = Color::yellow();
  particles.main().playOnAwake = false;
  particles.emit(3);  // age 0: all at the system's position

  Debug::drawLine({0, -3, 0}, {4, -3, 0}, Color::magenta());
  render();

  EXPECT_TRUE(close(at(cam.worldToScreenPoint({0, 2, 0})), of(Color::green())));
  EXPECT_TRUE(close(at(cam.worldToScreenPoint({0, 2.5f, 0})), of(kSky), 1));  // beyond half the width
  EXPECT_TRUE(close(at(cam.worldToScreenPoint({-2, -2, 0})), of(Color::yellow())));
  EXPECT_TRUE(close(at(cam.worldToScreenPoint({-2, -1.7f, 0})), of(kSky), 1));  // beyond half the size
  // A one-pixel line: look for it in the rows around its projection.
  const Vector3 onLine = cam.worldToScreenPoint({2, -3, 0});
  bool found = false;
  for (int dy = -1; dy <= 1; ++dy)
    found =
        found || close(at(static_cast<int>(onLine.x), static_cast<int>(onLine.y) + dy), of(Color::magenta()));
  EXPECT_TRUE(found);
}

TEST_F(GlSceneRendererTest, WithoutACameraTheTargetIsBlackAndAMeshChangeIsSeenInTheNextPicture) {
  GameObject& go = box({0, 0, 0}, {2, 2, 2}, Color::red());
  render();
  EXPECT_TRUE(close(at(kWidth / 2, kHeight / 2), Color32(0, 0, 0, 255), 0));

  renderer().settings().ambientLight = Color::white();
  Camera& cam = camera();
  auto mesh = PrimitiveMeshes::create(PrimitiveType::Quad);
  go.getComponent<MeshFilter>()->setSharedMesh(mesh);
  go.transform().setLocalScale({2, 2, 1});
  render();
  EXPECT_TRUE(close(at(cam.worldToScreenPoint({0.5f, 0, 0})), of(Color::red())));
  // Moving the quad's vertices to the left half must show without any other call.
  std::vector<Vector3> left = mesh->vertices();
  // Local units: at scale 2 the shift is two world units, so what was at x = 0.5 lands at -1.5.
  for (Vector3& v : left) v.x -= 1.0f;
  // The filter still holds the same mesh object, so the renderer has to notice the new contents
  // and not just a new pointer.
  mesh->setVertices(left);
  render();
  EXPECT_TRUE(close(at(cam.worldToScreenPoint({0.5f, 0, 0})), of(kSky), 1));
  EXPECT_TRUE(close(at(cam.worldToScreenPoint({-1.0f, 0, 0})), of(Color::red())));
}

}  // namespace
}  // namespace plat::test
