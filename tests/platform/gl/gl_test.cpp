/*
 * Sets up one offscreen OpenGL context with a texture cache, renderer and framebuffer for a whole
 * suite, and wipes the engine's state before each test. Pictures go through renderWith(): it binds
 * the target, paints, and reads the pixels back into picture_, which at() samples and TearDown()
 * saves when the test failed.
 */
#include "tests/platform/gl/gl_test.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/core/transform.hpp"
#include "platform/gl/scene_snapshot.hpp"
#include "platform/gl/screen_capture.hpp"
#include "platform/input/screen.hpp"
#include "platform/render/debug.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/testkit/engine_reset.hpp"

namespace plat::test {

void GlTest::SetUpTestSuite() {
  context_ = EglOffscreenContext::create();
  // The rest stays null without a context; SetUp() then fails each test before restart() reaches
  // the renderer.
  if (!context_) return;
  textures_ = std::make_unique<detail::TextureCache>();
  renderer_ = std::make_unique<GlSceneRenderer>(*textures_);
  target_ = std::make_unique<Framebuffer>(kWidth, kHeight);
}

void GlTest::TearDownTestSuite() {
  // In reverse order of creation: the renderer was built on the texture cache, and OpenGL objects
  // can only be deleted while their context exists.
  target_.reset();
  renderer_.reset();
  textures_.reset();
  context_.reset();
}

void GlTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_TRUE(context_) << "no offscreen OpenGL context (see the log)";
  restart();
}

void GlTest::restart() {
  testkit::resetEngine();
  Screen::setSize(kWidth, kHeight);
  Debug::clearLines();
  // The renderer outlives the test, so a changed ambient light would reach the next one.
  renderer_->settings() = {};
}

void GlTest::TearDown() {
  // picture_ is null when the test failed before it drew anything.
  if (HasFailure() && picture_) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto file = std::filesystem::path(NUV_FAILED_PICTURES) /
                      (std::string(info->test_suite_name()) + "." + info->name() + ".png");
    if (ScreenCapture::writePng(file, *picture_)) std::printf("The picture is kept in %s\n", file.c_str());
  }
  picture_.reset();
  Debug::clearLines();
  EngineTest::TearDown();
}

Camera& GlTest::camera(Vector3 position) {
  GameObject& go = GameObject::create("Main Camera");
  go.setTag("MainCamera");
  go.transform().setPosition(position);
  auto& camera = go.addComponent<Camera>();
  camera.setBackgroundColor(kSky);
  return camera;
}

std::shared_ptr<Material> GlTest::material(Color color) {
  auto material = std::make_shared<Material>();
  material->setColor(color);
  return material;
}

GameObject& GlTest::box(Vector3 position, Vector3 scale, Color color) {
  GameObject& go = GameObject::create("Box");
  go.transform().setPosition(position);
  go.transform().setLocalScale(scale);
  go.addComponent<MeshFilter>().setSharedMesh(PrimitiveMeshes::shared(PrimitiveType::Cube));
  go.addComponent<MeshRenderer>().setSharedMaterial(material(color));
  return go;
}

const Texture2D& GlTest::render() {
  return renderWith([] { renderer_->draw(SceneSnapshot::capture(), kWidth, kHeight); });
}

const Texture2D& GlTest::renderWith(const std::function<void()>& draw) {
  target_->bind();
  draw();
  // The fixture owns the picture; a reference returned by an earlier call is no longer good after
  // this.
  picture_ = ScreenCapture::captureScreenshotAsTexture(kWidth, kHeight);
  return *picture_;
}

Color32 GlTest::at(Vector3 screen) const {
  // floor() and not a bare cast, which would turn -0.4 into column 0, a pixel inside the picture.
  return at(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
}

bool GlTest::close(Color32 a, Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

}  // namespace plat::test
