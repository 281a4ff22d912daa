// One drawn frame of a demolition-sized scene: 300 convex fragment meshes of
// 32 triangles (outer and cut faces in two materials), a sun, and a UI canvas
// with a bar, a label and a button, at 1280 x 720 offscreen on Mesa's
// software renderer.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "base/random.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/player.hpp"
#include "platform/core/transform.hpp"
#include "platform/gl/egl_offscreen_context.hpp"
#include "platform/gl/frame_renderer.hpp"
#include "platform/gl/framebuffer.hpp"
#include "platform/input/screen.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/testkit/engine_reset.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace plat {
namespace {

// The screen, the framebuffer and the draw call all take this one size.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A prism over a 9-sided polygon of uneven radius: 18 sides and 14 cap triangles.
std::shared_ptr<Mesh> fragmentMesh(float seed) {
  constexpr int sides = 9;
  std::vector<Vector3> vertices;
  // Layer 0 fills indices 0 to 8 at the bottom and layer 1 fills 9 to 17 at the top, so the vertex
  // above i is sides + i.
  for (int layer = 0; layer < 2; ++layer) {
    for (int i = 0; i < sides; ++i) {
      const float a = 2.0f * std::numbers::pi_v<float> * i / sides;
      // The radius stays between 0.16 and 0.28, and the seed shifts the pattern so that fragments
      // differ in shape.
      const float r = 0.22f + 0.06f * std::sin(seed + 3.0f * i);
      vertices.push_back({r * std::cos(a), layer == 0 ? -0.2f : 0.2f, r * std::sin(a)});
    }
  }
  std::vector<int> outer, cut;
  for (int i = 0; i < sides; ++i) {
    // Wraps round to close the prism: side 8 joins vertex 8 to vertex 0.
    const int j = (i + 1) % sides;
    // Two triangles for each side; side 0 gives 0, 9, 10 and 0, 10, 1.
    outer.insert(outer.end(), {i, sides + i, sides + j, i, sides + j, j});
  }
  // A fan from the first vertex of each cap, 7 triangles per cap. The top one is wound the other
  // way round, so that the two caps face in opposite directions.
  for (int i = 1; i + 1 < sides; ++i) {
    cut.insert(cut.end(), {0, i, i + 1});
    cut.insert(cut.end(), {sides, sides + i + 1, sides + i});
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->setVertices(vertices);
  // Submesh 0 holds the sides and submesh 1 the caps, in the same order as the two materials given
  // to the renderer in buildScene.
  mesh->setSubMeshCount(2);
  mesh->setTriangles(outer, 0);
  mesh->setTriangles(cut, 1);
  return mesh;
}

RectTransform& uiElement(Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
  // The cast holds because the object is created with a RectTransform as its transform.
  auto& rect = static_cast<RectTransform&>(GameObject::createWithTransform<RectTransform>("UI").transform());
  rect.setParent(&parent, false);
  // The same anchor is given twice, so the element hangs from one point of its parent and keeps
  // its own size instead of stretching.
  rect.setAnchoring({anchor, anchor, {0.5f, 0.5f}, size});
  rect.setAnchoredPosition(position);
  return rect;
}

void buildScene() {
  GameObject& camera = GameObject::create("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({0, 3, -10});
  camera.transform().lookAt({0, 3, 0});
  camera.addComponent<Camera>().setBackgroundColor({0.55f, 0.78f, 0.95f, 1});
  GameObject& sun = GameObject::create("Sun");
  sun.transform().setRotation(Quaternion::euler(50, -30, 0));
  sun.addComponent<Light>();

  auto brick = std::make_shared<Material>();
  brick->setColor({0.72f, 0.25f, 0.2f, 1});
  auto inner = std::make_shared<Material>();
  inner->setColor({0.35f, 0.12f, 0.1f, 1});
  // A fixed seed gives the fragments the same rotations on each run, which keeps the timings
  // comparable.
  base::Random::initState(7);
  for (int i = 0; i < 300; ++i) {
    GameObject& fragment = GameObject::create("Fragment");
    // A grid of 20 columns and 15 rows: x runs from -4.3 to 4.25 and y from 0 to 5.88, about
    // centred on the point the camera looks at.
    fragment.transform().setPosition({(i % 20) * 0.45f - 4.3f, (i / 20) * 0.42f, 0});
    fragment.transform().setRotation(
        Quaternion::euler(base::Random::range(0.0f, 360.0f), base::Random::range(0.0f, 360.0f), 0));
    // Each fragment has a mesh of its own, while all 300 share the same two materials.
    fragment.addComponent<MeshFilter>().setSharedMesh(fragmentMesh(static_cast<float>(i)));
    fragment.addComponent<MeshRenderer>().setSharedMaterials({brick, inner});
  }

  GameObject& canvasObject = GameObject::createWithTransform<RectTransform>("Canvas");
  canvasObject.addComponent<Canvas>();
  auto& scaler = canvasObject.addComponent<CanvasScaler>();
  scaler.setUiScaleMode(ScaleMode::ScaleWithScreenSize);
  // The reference is portrait but the screen is landscape, so the sizes below are in reference
  // units, not in screen pixels.
  scaler.setReferenceResolution({1080, 1920});
  scaler.setMatchWidthOrHeight(0.5f);
  Transform& canvas = canvasObject.transform();
  auto& bar = uiElement(canvas, {0.5f, 1}, {0, -120}, {800, 60}).gameObject().addComponent<Image>();
  bar.setFillMethod(FillMethod::Horizontal);
  bar.setFillAmount(0.6f);
  uiElement(canvas, {0.5f, 1}, {0, -220}, {800, 80})
      .gameObject()
      .addComponent<Text>()
      .setText("Level 12  87%");
  uiElement(canvas, {0.5f, 0}, {0, 160}, {420, 120})
      .gameObject()
      .addComponent<Image>()
      .setColor({0.2f, 0.45f, 0.8f, 1});
}

void BM_FrameRenderer_DemolitionScene(benchmark::State& state) {
  // Declared first so that it is destroyed last, after the GL objects made below.
  auto context = EglOffscreenContext::create();
  if (!context) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  testkit::resetEngine();
  Screen::setSize(kWidth, kHeight);
  buildScene();
  {
    // The inner block destroys the renderer and the framebuffer before the engine is reset.
    Framebuffer target(kWidth, kHeight);
    FrameRenderer renderer;
    for (int i = 0; i < 3; ++i) Player::frame();  // the fonts' sizes settle
    for (auto _ : state) {
      Player::frame();
      target.bind();
      renderer.draw(kWidth, kHeight);
      // Waits until the drawing is done; without it the loop could time no more than the queuing
      // of commands.
      glFinish();
    }
  }
  testkit::resetEngine();
}
// Wall time is used because a software renderer can work on other threads, whose time the main
// thread's CPU clock would miss.
BENCHMARK(BM_FrameRenderer_DemolitionScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plat

BENCHMARK_MAIN();
