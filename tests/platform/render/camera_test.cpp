/*
 * Checks the Camera component inside a running engine: how cameras are looked up, and how a camera
 * takes its pose from its transform and its pixel size from the screen. The look-ups must agree
 * with a search of the scene through enabling, activation, templates, cloning and destruction. The
 * arithmetic itself is compared at a few points, enough to show that the pose and the screen size
 * get through.
 */
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include "platform/core/destroy.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/instantiate.hpp"
#include "platform/core/player.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/wake_batch.hpp"
#include "platform/input/screen.hpp"
#include "platform/testkit/engine_test.hpp"
#include "tests/platform/math/near.hpp"

namespace plat {
namespace {

using plat::testing::near;
using CameraTest = testkit::EngineTest;

// The reference stays valid until the object or its camera is destroyed; the caller does not own
// it.
Camera& makeCamera(const char* name, bool mainTag) {
  GameObject& object = GameObject::create(name);
  if (mainTag) object.setTag("MainCamera");
  return object.addComponent<Camera>();
}

TEST_F(CameraTest, MainIsTheFirstEnabledActiveCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& untagged = makeCamera("Side", false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = makeCamera("Main", true);
  Camera& second = makeCamera("Other Main", true);
  EXPECT_EQ(Camera::main(), &first);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&untagged, &first, &second}));
  first.setEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  first.setEnabled(true);
  // The component is enabled again first, so this checks an inactive object on its own, apart from
  // a disabled camera.
  first.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), &second);
  second.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TheLookUpsFindWhatASearchOfTheSceneFinds) {
  Camera* fromTemplate = nullptr;
  {
    // The batch ends with the block, after the object has been marked, so it is already a template
    // by then.
    WakeBatch batch;
    GameObject& tpl = GameObject::create("Template");
    tpl.setTag("MainCamera");
    fromTemplate = &tpl.addComponent<Camera>();
    SceneRegistry::markAsTemplate(tpl);
  }
  EXPECT_EQ(Camera::main(), nullptr) << "a template's camera is never found";
  // The clone carries the tag and the camera over but is an ordinary object, so it is found.
  Camera& clone = *instantiate(fromTemplate->gameObject()).getComponent<Camera>();
  EXPECT_EQ(Camera::main(), &clone);
  Camera& later = makeCamera("Later", true);
  EXPECT_EQ(Camera::allCameras(), findObjectsOfType<Camera>());
  // destroy() takes effect at the end of a frame, so the clone still comes before the later camera
  // until one has run.
  destroy(clone.gameObject());
  EXPECT_EQ(Camera::main(), &clone) << "found until the end of the frame, as a search finds it";
  Player::frame(1.0f / 60.0f);
  EXPECT_EQ(Camera::main(), &later);
  // Here just the component is removed, and the look-ups drop it without waiting for a frame.
  destroyImmediate(later);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, ProjectsFromItsTransformOverTheScreen) {
  Screen::setSize(200, 100);
  Camera& camera = makeCamera("Main", true);
  camera.setFieldOfView(90.0f);
  camera.transform().setPosition({1, 2, 3});
  camera.transform().setRotation(Quaternion::euler(0, 90, 0));
  EXPECT_EQ(camera.pixelWidth(), 200);
  EXPECT_EQ(camera.pixelHeight(), 100);
  EXPECT_EQ(camera.aspect(), 2.0f);
  // Looking along +x from (1, 2, 3): at 10 units the view is 40 wide, 20 high.
  EXPECT_TRUE(near(camera.worldToViewportPoint({11, 2, 3}), {0.5f, 0.5f, 10}, 1e-5f));
  // The point is 10 ahead, 5 up and 5 to the right: 0.625 * 200 = 125 and 0.75 * 100 = 75.
  EXPECT_TRUE(near(camera.worldToScreenPoint({11, 7, -2}), {125, 75, 10}, 1e-3f));
  const Ray ray = camera.screenPointToRay({100, 50, 0});
  EXPECT_TRUE(near(ray.direction(), Vector3::right()));
  // The origin is 0.3 ahead of the camera, the near distance this camera has without being given
  // one.
  EXPECT_TRUE(near(ray.origin(), {1.3f, 2, 3}));
  camera.setAspect(1.0f);
  EXPECT_EQ(camera.aspect(), 1.0f);
  camera.resetAspect();
  EXPECT_EQ(camera.aspect(), 2.0f);
  // The planes follow the pose: the point ahead is inside all six.
  for (const Plane& p : camera.frustumPlanes()) EXPECT_GT(p.getDistanceToPoint({11, 2, 3}), 0.0f);
}

}  // namespace
}  // namespace plat
