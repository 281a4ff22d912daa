// Pictures of the shipped first level as a headless run of the game draws them
// offscreen: a frame of the play, checked where the main camera and the canvas put
// what a player sees, and the picture the autoplay saves at the level's end,
// which shows the building broken. The pictures of a failed test are kept in
// the build folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/find_objects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/gl/gl_scene_renderer.hpp"
#include "platform/input/screen.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/screenshot_requests.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "tests/app/app_test.hpp"
#include "tests/e2e/autoplay_run.hpp"
#include "tests/platform/gl/png_picture.hpp"

namespace app::test {
namespace {

using plat::Color;
using plat::Vector3;
using plat::test::PngPicture;
using Rgb = std::array<int, 3>;

// A rectangle of screen pixels, from the bottom left.
struct ScreenRect {
  float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;

  void add(float x, float y) {
    left = std::min(left, x), bottom = std::min(bottom, y), right = std::max(right, x),
    top = std::max(top, y);
  }
  ScreenRect grown(float by) const { return {left - by, bottom - by, right + by, top + by}; }
  bool contains(float x, float y) const { return x > left && x < right && y > bottom && y < top; }
  float area() const { return std::max(right - left, 0.0f) * std::max(top - bottom, 0.0f); }
};

struct WorldBox {
  Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
};

// The drawn meshes under an object: where their vertices are in the world, and their colours.
struct Meshes {
  WorldBox bounds;
  std::vector<Color> colours;
};

Meshes meshesUnder(const plat::GameObject& root) {
  Meshes m;
  for (const auto* renderer : root.getComponentsInChildren<plat::MeshRenderer>()) {
    const auto* filter = renderer->getComponent<plat::MeshFilter>();
    if (!renderer->enabled() || filter == nullptr || !filter->sharedMesh()) continue;
    for (const Vector3 v : filter->sharedMesh()->vertices()) {
      const Vector3 w = renderer->transform().localToWorldMatrix().multiplyPoint3x4(v);
      m.bounds.min = {std::min(m.bounds.min.x, w.x), std::min(m.bounds.min.y, w.y),
                      std::min(m.bounds.min.z, w.z)};
      m.bounds.max = {std::max(m.bounds.max.x, w.x), std::max(m.bounds.max.y, w.y),
                      std::max(m.bounds.max.z, w.z)};
    }
    for (const auto& material : renderer->sharedMaterials())
      if (material) m.colours.push_back(material->color());
  }
  return m;
}

ScreenRect projected(const plat::Camera& camera, const WorldBox& box) {
  ScreenRect r;
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                         i & 4 ? box.max.z : box.min.z};
    const Vector3 s = camera.worldToScreenPoint(corner);
    r.add(s.x, s.y);
  }
  return r;
}

// Where a screen-space canvas puts an element.
ScreenRect onScreen(const plat::RectTransform& rect) {
  ScreenRect r;
  for (const Vector3 corner : rect.getWorldCorners()) r.add(corner.x, corner.y);
  return r;
}

// How the renderer lights a surface: its colour times the ambient light plus
// some share of the sun's.
struct Lighting {
  Color ambient = plat::GlSceneRenderer::Settings{}.ambientLight;
  Color sun;

  // Whether the pixel is the colour lit by some share of the sun (within a tolerance).
  bool shows(Rgb p, Color c) const {
    const float base[3] = {c.r * ambient.r, c.g * ambient.g, c.b * ambient.b};
    const float lit[3] = {c.r * sun.r, c.g * sun.g, c.b * sun.b};
    float along = 0.0f, length = 0.0f;
    for (int i = 0; i < 3; ++i) {
      along += (p[i] / 255.0f - base[i]) * lit[i];
      length += lit[i] * lit[i];
    }
    const float share = std::clamp(length > 0.0f ? along / length : 0.0f, 0.0f, 1.0f);
    for (int i = 0; i < 3; ++i)
      if (std::abs(p[i] / 255.0f - std::min(base[i] + share * lit[i], 1.0f)) > 0.05f) return false;
    return true;
  }
  bool showsAny(Rgb p, const std::vector<Color>& colours) const {
    return std::any_of(colours.begin(), colours.end(), [&](Color c) { return shows(p, c); });
  }
};

// What the screen holds at a picture's frame, read from the scene.
struct Look {
  int width = plat::Screen::width(), height = plat::Screen::height();
  Lighting lighting;
  Meshes building;
  ScreenRect buildingOnScreen;
  std::vector<std::pair<ScreenRect, std::vector<Color>>> shooters;
  ScreenRect barBack;
  // The canvases' pictures and panels (less those over most of the screen).
  std::vector<ScreenRect> panels;
  std::vector<std::pair<ScreenRect, Color>> texts;

  static Look now(const plat::Camera& camera) {
    Look look;
    if (const auto* sun = plat::findObjectOfType<plat::Light>())
      look.lighting.sun = sun->color() * sun->intensity();
    for (const plat::GameObject* root : plat::findObjectsOfType<plat::GameObject>()) {
      if (root->transform().parent() != nullptr) continue;
      // The level's building is a copy of the fractured one.
      if (root->name().starts_with("Building")) look.building = meshesUnder(*root);
      if (root->name().starts_with("Shooter")) {
        const Meshes shooter = meshesUnder(*root);
        look.shooters.emplace_back(projected(camera, shooter.bounds), shooter.colours);
      }
    }
    look.buildingOnScreen = projected(camera, look.building.bounds);
    for (const auto* image : plat::findObjectsOfType<plat::Image>()) {
      const ScreenRect rect = onScreen(static_cast<const plat::RectTransform&>(image->transform()));
      if (image->gameObject().name() == "Bar") look.barBack = rect;
      if (image->enabled() && rect.area() < 0.5f * look.width * look.height) look.panels.push_back(rect);
    }
    for (const auto* text : plat::findObjectsOfType<plat::Text>())
      if (text->text() == "LEVEL")
        look.texts.emplace_back(onScreen(static_cast<const plat::RectTransform&>(text->transform())),
                                text->color());
    return look;
  }
};

// The share of the pixels inside (or, with `inside` false, outside) a
// rectangle that pass a test.
double share(const PngPicture& picture, const ScreenRect& rect, const std::function<bool(Rgb)>& passes,
             bool inside = true) {
  int in = 0, passing = 0;
  for (int row = 0; row < picture.height; ++row) {
    for (int x = 0; x < picture.width; ++x) {
      if (rect.contains(x + 0.5f, picture.height - row - 0.5f) != inside) continue;
      ++in;
      if (passes(picture.at(x, row))) ++passing;
    }
  }
  return in > 0 ? static_cast<double>(passing) / in : 0.0;
}

// The pixels inside (or outside) a rectangle that pass a test, but for those in `skipped`.
int count(const PngPicture& picture, const ScreenRect& rect, const std::function<bool(Rgb)>& passes,
          bool inside = true, const std::vector<ScreenRect>& skipped = {}) {
  int n = 0;
  for (int row = 0; row < picture.height; ++row) {
    for (int x = 0; x < picture.width; ++x) {
      const float px = x + 0.5f, py = picture.height - row - 0.5f;
      if (rect.contains(px, py) != inside || !passes(picture.at(x, row))) continue;
      if (std::none_of(skipped.begin(), skipped.end(),
                       [&](const ScreenRect& r) { return r.contains(px, py); }))
        ++n;
    }
  }
  return n;
}

bool textShows(std::string_view words) {
  for (const auto* text : plat::findObjectsOfType<plat::Text>())
    if (text->text() == words) return true;
  return false;
}

class FirstLevelPicturesTest : public AppTest {
 protected:
  void TearDown() override {
    if (HasFailure()) {
      const std::filesystem::path kept = NUV_FAILED_PICTURES;
      std::filesystem::create_directories(kept);
      for (const auto& file : std::filesystem::directory_iterator(pictures.path())) {
        const auto target = kept / ("FirstLevelPicturesTest." + file.path().filename().string());
        std::filesystem::copy_file(file.path(), target, std::filesystem::copy_options::overwrite_existing);
        std::printf("The picture is kept in %s\n", target.c_str());
      }
    }
    AppTest::TearDown();
  }

  plat::testing::TempFolder pictures;
};

TEST_F(FirstLevelPicturesTest, ThePlayShowsTheLevelWhereTheCameraAndCanvasPutItAndTheEndShowsItBroken) {
  std::optional<Look> start, end;
  // Where the end's camera shows the place the building stood at the start.
  ScreenRect stood;
  Vector3 lastCamera;
  int stillFrames = 0;
  const auto watch = [&](const AutoplaySession& session) {
    const plat::Camera* camera = plat::Camera::main();
    if (camera == nullptr || plat::SceneManager::activeScene().name != "Level01") return;
    if (!start) {
      const Vector3 at = camera->transform().position();
      stillFrames = at == lastCamera ? stillFrames + 1 : 0;
      lastCamera = at;
      // After the tutorial's first shot, once the camera has stood still a while.
      if (session.bot().shots() < 1 || stillFrames < 10 || textShows("TAP HERE")) return;
      start = Look::now(*camera);
      plat::ScreenshotRequests::capture(pictures.path() / "play.png");
    } else if (!end && session.recorder().endedInLastFrame()) {
      end = Look::now(*camera);
      stood = projected(*camera, start->building.bounds);
    }
  };
  const AutoplayRun run = runAutoplay(
      data.path(), {"--levels", "1", "--level-pictures", pictures.path().string()}, NUV_ASSETS, watch);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_TRUE(start.has_value()) << "the first level after its first shot, with the camera still";
  ASSERT_TRUE(end.has_value()) << "the end of the first level";
  ASSERT_EQ(run.levels().size(), 1u);
  const std::string endName = "level-1-" + run.levels()[0]["result"].get<std::string>() + ".png";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures.path()), {}), 2)
      << "the picture of the play and the level end's";

  const PngPicture first = PngPicture::load(pictures.path() / "play.png");
  ASSERT_EQ(first.width, start->width);
  ASSERT_EQ(first.height, start->height);
  const Look& s = *start;
  auto building = [&](Rgb p) { return s.lighting.showsAny(p, s.building.colours); };

  // The building's colours fill the region the camera projects its bounds to, and stay inside it.
  ASSERT_GT(s.buildingOnScreen.area(), 0.02f * first.width * first.height) << "the building is in view";
  EXPECT_GT(share(first, s.buildingOnScreen.grown(-3), building), 0.6);
  EXPECT_LT(share(first, s.buildingOnScreen.grown(3), building, false), 0.01);

  // Each shooter shows its colours where the camera puts it, and not elsewhere
  // in the scene (the panels may share its dark colours).
  ASSERT_FALSE(s.shooters.empty());
  for (const auto& [rect, colours] : s.shooters) {
    auto shooter = [&](Rgb p) { return s.lighting.showsAny(p, colours); };
    const int inside = count(first, rect.grown(2), shooter);
    EXPECT_GT(inside, 0.2 * rect.area());
    EXPECT_LT(count(first, rect.grown(2), shooter, false, s.panels), inside / 4);
  }

  // The percentage bar's dark back is where the canvas puts it, the sky just above it.
  ASSERT_GT(s.barBack.area(), 100.0f);
  auto dark = [](Rgb p) { return std::max({p[0], p[1], p[2]}) < 90; };
  EXPECT_GT(share(first, s.barBack.grown(-2), dark), 0.85);
  const ScreenRect aboveBar{s.barBack.left, s.barBack.top + 3, s.barBack.right, s.barBack.top + 10};
  EXPECT_LT(share(first, aboveBar, dark), 0.15);

  // The texts' glyphs: pixels of their colour in their rectangles, but not all of them.
  ASSERT_EQ(s.texts.size(), 1u) << "the level's label";
  for (const auto& [rect, colour] : s.texts) {
    const Rgb ink{static_cast<int>(colour.r * 255), static_cast<int>(colour.g * 255),
                  static_cast<int>(colour.b * 255)};
    auto inked = [&](Rgb p) {
      return std::abs(p[0] - ink[0]) < 12 && std::abs(p[1] - ink[1]) < 12 && std::abs(p[2] - ink[2]) < 12;
    };
    const double glyphs = share(first, rect, inked);
    EXPECT_GT(glyphs, 0.03);
    EXPECT_LT(glyphs, 0.6);
  }

  // At the end, where the building stood the ground or the sky shows, and its
  // fragments lie spread beyond it.
  const PngPicture last = PngPicture::load(pictures.path() / endName);
  ASSERT_EQ(last.width, first.width) << endName;
  auto fragment = [&](Rgb p) { return end->lighting.showsAny(p, s.building.colours); };
  const double filledAtStart = share(first, s.buildingOnScreen.grown(-3), building);
  EXPECT_LT(share(last, stood.grown(-3), fragment), filledAtStart / 2) << endName;
  const int spread = count(last, stood.grown(3), fragment, false);
  EXPECT_GT(spread, 0.05 * stood.area()) << endName;
}

TEST_F(FirstLevelPicturesTest, TheGameSavesTheLevelEndsPictureFromItsCommandLine) {
  const std::string command = std::string("'") + NUV_DEMOLISHER +
                              "' --headless --autoplay --levels 1 --data '" + data.path().string() +
                              "' --level-pictures '" + pictures.path().string() + "' > /dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  const PngPicture end = PngPicture::load(pictures.path() / "level-1-win.png");
  EXPECT_EQ(end.width, 540) << "the default screen";
  EXPECT_EQ(end.height, 960);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures.path()), {}), 1);
  EXPECT_FALSE(std::filesystem::exists(data.path() / "level-1-win.png"));
}

}  // namespace
}  // namespace app::test
