// The pointer sample through scripted input: press, drag and release frames,
// presses over the UI, the density fallback, listeners outside the input
// states, the created event system, the rays, and the joysticks.

#include "bridge/input/input_system.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "bridge/framework_types.hpp"
#include "bridge/input/input_listener_serialized.hpp"
#include "bridge/input/joystick_listener_serialized.hpp"
#include "bridge/input/joystick_serialized.hpp"
#include "platform/core/find_objects.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/input/screen.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using namespace Nuvak::NuvakEcsYondraIntegration::Input;
using plat::InputDriver;
using plat::Vector2;
using plat::Vector3;
using JoystickType = JoystickComp::JoystickType;

// Drives InputSystem with scripted pointer input and checks the data it copies to listener and
// joystick entities. A test first starts a level and wakes the system, binds authoring objects to
// entities, then queues pointer actions and runs frames; results are read from the components
// afterwards. Some joystick tests bind their objects between Begin and Awake, because Awake links
// listeners to a lone joystick. The joystick fixture adds a canvas with known pixel geometry, so
// expected directions can be worked out by hand. The last test needs no level and checks the
// direction arithmetic alone.
constexpr int kGame = 1;
constexpr int kPaused = 2;
constexpr int kDestruction = 5;

// Start can be called repeatedly within one test: each call builds a new level and a new
// InputSystem, which the loops over cases use to begin from a fresh state.
class InputSystemTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    RegisterFrameworkTypes();
    // The fixed size matters to later numbers: the screen centre is (540, 960), and the joystick
    // area is laid out to cover exactly this rectangle.
    plat::Screen::setSize(1080, 1920);
  }
  /// The level with InputSystem in the input states, before its Awake.
  void Begin() {
    StartLevel([this](Level& l) {
      // The second argument lists the states in which the system runs. Paused is not among them,
      // which the test of listeners outside the input states relies on.
      input = &l.manager.AddSystem(std::make_unique<InputSystem>(), {kGame, kDestruction});
    });
    // This only requests the state; it takes effect in the manager's next Update.
    level->manager.newState = kGame;
  }
  /// Awake in the Game state.
  void Awake() {
    level->manager.Update();  // the state change takes effect
    level->manager.Awake();
  }
  void Start() {
    Begin();
    Awake();
  }
  Entity Bind(plat::GameObject& object) {
    // Objects may come with a GameObjectEntity already, and a second one must not be added.
    if (object.getComponent<GameObjectEntity>() == nullptr) object.addComponent<GameObjectEntity>();
    const Entity e = level->world.NewEntity();
    // Setup turns the authoring components on the object into components of the entity, so they
    // must be attached and filled in before Bind is called.
    object.getComponent<GameObjectEntity>()->SetupEntity(level->world, e);
    return e;
  }
  Entity Listener() {
    plat::GameObject& object = plat::GameObject::create("Listener");
    object.addComponent<InputListenerSerialized>();
    return Bind(object);
  }
  /// One frame: the engine samples the queued input, then the manager's frame update.
  void Frame() {
    frames(1);
    level->manager.Update();
  }
  static const InputData& InputOf(Entity e) { return e.GetComponent<InputListenerComp>().input; }

  // Owned by the level's manager. Begin sets it, and the next Begin points it at the new level's
  // system.
  InputSystem* input = nullptr;
};

TEST_F(InputSystemTest, PressDragAndReleaseFrames) {
  Start();
  const Entity listener = Listener();
  InputDriver::moveTo({100, 200});
  InputDriver::press();
  Frame();
  {
    const InputData& d = InputOf(listener);
    EXPECT_TRUE(d.isFingerDownThisFrame);
    EXPECT_TRUE(d.isFingerDown);
    EXPECT_TRUE(d.isFingerDownNoUI);
    EXPECT_TRUE(d.isFingerDownThisFrameNoUI());
    EXPECT_EQ(Vector3(100, 200, 0), d.inputScreenPosStart);
    EXPECT_EQ(Vector2(0, 0), d.deltaMovementInch);
    EXPECT_FLOAT_EQ(128.0f, d.dpi);
  }
  // The pointer moves by (64, -128) pixels. At 128 dots per inch that is 0.5 and -1 inches.
  InputDriver::moveTo({164, 72});
  Frame();
  {
    const InputData& d = InputOf(listener);
    EXPECT_FALSE(d.isFingerDownThisFrame);
    EXPECT_TRUE(d.isFingerDown);
    EXPECT_FLOAT_EQ(0.5f, d.deltaMovementInchX());
    EXPECT_FLOAT_EQ(-1.0f, d.deltaMovementInchY());
    // Screen y goes to world z, and the height stays 0.
    EXPECT_EQ(Vector3(0.5f, 0, -1), d.deltaMovementInchXZ());
    EXPECT_EQ(Vector3(100, 200, 0), d.inputScreenPosStart);
  }
  InputDriver::release();
  Frame();
  {
    const InputData& d = InputOf(listener);
    EXPECT_TRUE(d.isFingerUpThisFrame);
    EXPECT_FALSE(d.isFingerDown);
    EXPECT_FALSE(d.isFingerDownNoUI);
  }
  // The release flag lasts for one frame and must be gone in the next, though no new input was
  // queued.
  Frame();
  EXPECT_FALSE(InputOf(listener).isFingerUpThisFrame);
}

TEST_F(InputSystemTest, PressOverTheUIIsNotAPressOffIt) {
  plat::Canvas& canvas =
      plat::GameObject::createWithTransform<plat::RectTransform>("Canvas").addComponent<plat::Canvas>();
  plat::GameObject& panel = plat::GameObject::createWithTransform<plat::RectTransform>("Panel");
  auto& rect = static_cast<plat::RectTransform&>(panel.transform());
  rect.setParent(&canvas.transform(), false);
  // With anchors and pivot at zero and a size of 300, the panel covers 0 to 300 on both axes: (50,
  // 50) lies on it and (600, 600) does not.
  rect.setAnchoring({{0, 0}, {0, 0}, {0, 0}, {300, 300}});
  panel.addComponent<plat::Image>();
  Start();
  const Entity listener = Listener();
  InputDriver::moveTo({50, 50});
  InputDriver::press();
  Frame();
  EXPECT_TRUE(InputOf(listener).isOnUI);
  // The plain flags still report a press over the UI; just the NoUI ones hold it back.
  EXPECT_TRUE(InputOf(listener).isFingerDownThisFrame);
  EXPECT_FALSE(InputOf(listener).isFingerDownNoUI);
  EXPECT_FALSE(InputOf(listener).isFingerDownThisFrameNoUI());
  InputDriver::moveTo({600, 600});  // leaving the UI does not make the press one off it
  Frame();
  EXPECT_FALSE(InputOf(listener).isOnUI);
  EXPECT_FALSE(InputOf(listener).isFingerDownNoUI);
}

TEST_F(InputSystemTest, ScreenDensityOrTheFallback) {
  for (const float dpi : {300.0f, 0.0f, -5.0f}) {
    plat::Screen::setDpi(dpi);
    Start();
    // A density of 300 is used as it is, while 0 and -5 are not usable as divisors for inches and
    // give 128.
    EXPECT_FLOAT_EQ(dpi > 0 ? dpi : 128.0f, input->inputData.dpi);
  }
}

TEST_F(InputSystemTest, ListenerOutsideTheInputStatesKeepsItsLastCopy) {
  Start();
  const Entity listener = Listener();
  InputDriver::moveTo({10, 10});
  InputDriver::press();
  Frame();
  // The state change and the release fall in the same frame. The change is applied first, so the
  // system does not run and the listener keeps the flags of the press frame, even the one that
  // normally lasts a single frame.
  level->manager.newState = kPaused;
  InputDriver::release();
  Frame();
  EXPECT_TRUE(InputOf(listener).isFingerDownThisFrame);
  EXPECT_TRUE(InputOf(listener).isFingerDown);
  // Destruction is an input state, so the system runs again and overwrites the stale copy with the
  // released pointer.
  level->manager.newState = kDestruction;
  Frame();
  EXPECT_FALSE(InputOf(listener).isFingerDown);
}

TEST_F(InputSystemTest, AwakeCreatesAnEventSystemOnlyWhenThereIsNone) {
  Start();
  const auto created = plat::findObjectsOfType<plat::UiEventSystem>();
  ASSERT_EQ(1u, created.size());
  EXPECT_EQ("EventSystem - Created by InputSystem", created[0]->gameObject().name());
  Start();
  // After a second level wakes, the count is still one, so restarts do not pile up event systems.
  EXPECT_EQ(1u, plat::findObjectsOfType<plat::UiEventSystem>().size());
}

TEST_F(InputSystemTest, RaysComeFromTheMainCameraOrAreLoggedWithoutOne) {
  Start();
  // The position is written straight into the data and no frame is run, so the ray helpers must
  // work it out when called.
  input->inputData.inputScreenPos = Vector3(540, 960, 0);
  const plat::Ray fallback = input->inputData.InputRay();
  EXPECT_EQ(1, Errors());
  EXPECT_EQ(Vector3(540, 960, 0), fallback.origin());
  // Without a camera the fallback ray must still give a finite number, and this call logs an error
  // of its own, bringing the count to 2.
  EXPECT_TRUE(std::isfinite(input->inputData.InputRayAtZ(5).x));
  EXPECT_EQ(2, Errors());

  plat::GameObject& eye = plat::GameObject::create("Eye");
  // The tag is what lets the ray helpers find this camera as the main one.
  eye.setTag("MainCamera");
  eye.addComponent<plat::Camera>();
  eye.transform().setPosition(Vector3(0, 10, 0));
  eye.transform().setRotation(plat::Quaternion::euler(90, 0, 0));  // looking down
  const Vector3 ground = input->inputData.InputRayAtY(0);          // the screen centre
  EXPECT_NEAR(0.0f, ground.x, 1e-3f);
  EXPECT_NEAR(0.0f, ground.z, 1e-3f);
  // The same downward ray meets a horizontal plane through y = 4, so the hit must be at that
  // height and not on the ground.
  const Vector3 onPlane = input->inputData.InputRayAtPlane(plat::Plane(Vector3::up(), Vector3(0, 4, 0)));
  EXPECT_NEAR(4.0f, onPlane.y, 1e-3f);
  EXPECT_EQ(2, Errors());  // none with a camera
}

// A joystick on an overlay canvas: the area fills the screen, the base is
// 200 px wide (radius 100) centred at (300, 300), the knob is its child.
class JoystickTest : public InputSystemTest {
 protected:
  // Anchors and pivot are at the centre, so a rect sits in the middle of its parent until a caller
  // moves it. Passing false to setParent keeps the local values instead of the world position.
  static plat::RectTransform& Rect(const char* name, plat::Transform* parent, Vector2 size) {
    plat::GameObject& object = plat::GameObject::createWithTransform<plat::RectTransform>(name);
    auto& rect = static_cast<plat::RectTransform&>(object.transform());
    if (parent) rect.setParent(parent, false);
    rect.setAnchoring({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size});
    return rect;
  }
  Entity Joystick(JoystickType type, float baseWidth = 200, const char* name = "Joystick") {
    plat::Canvas& canvas =
        plat::GameObject::createWithTransform<plat::RectTransform>("Canvas").addComponent<plat::Canvas>();
    area = &Rect("Area", &canvas.transform(), {1080, 1920});
    // The anchors move to the lower left corner while the pivot stays central, so the anchored
    // position (540, 960) makes the area span 0 to 1080 and 0 to 1920.
    area->setAnchoring({{0, 0}, {0, 0}, {0.5f, 0.5f}, {1080, 1920}});
    area->setAnchoredPosition({540, 960});
    base = &Rect("Base", area, {baseWidth, baseWidth});
    // Measured from the area's centre: 540 - 240 = 300 and 960 - 660 = 300.
    base->setLocalPosition(Vector3(-240, -660, 0));
    knob = &Rect("Knob", base, {50, 50});
    plat::GameObject& holder = plat::GameObject::create(name);
    JoystickSerialized& authored = holder.addComponent<JoystickSerialized>();
    authored.knobContainerContainer = *area;
    authored.knobContainer = *base;
    authored.knob = *knob;
    authored.joystickType = type;
    return Bind(holder);
  }
  static const JoystickInputData& StateOf(Entity e) {
    return e.GetComponent<JoystickComp>().joystickInputData;
  }
  // The move is queued before the press and both land in one frame, so the press begins at the
  // given point.
  void Press(Vector2 at) {
    InputDriver::moveTo(at);
    InputDriver::press();
    Frame();
  }
  void MoveTo(Vector2 at) {
    InputDriver::moveTo(at);
    Frame();
  }
  void Release() {
    InputDriver::release();
    Frame();
  }
  // On an overlay canvas world units are screen pixels, so the position can be compared with
  // pointer coordinates directly.
  Vector2 BaseOnScreen() const { return {base->position().x, base->position().y}; }

  plat::RectTransform* area = nullptr;
  plat::RectTransform* base = nullptr;
  plat::RectTransform* knob = nullptr;
};

TEST_F(JoystickTest, StaticJoystickStartsOnlyOnItsBase) {
  Start();
  const Entity e = Joystick(JoystickType::Static);
  EXPECT_TRUE(e.GetComponent<JoystickComp>().screenSpaceOverlay);
  EXPECT_TRUE(base->gameObject().activeSelf());
  // The base spans 200 to 400 on both axes, so this press misses it. It is released before the
  // next try, because a joystick starts on a new press.
  Press({600, 600});
  EXPECT_FALSE(StateOf(e).inputStarted);
  Release();
  Press({320, 300});
  EXPECT_TRUE(StateOf(e).inputStarted);
  EXPECT_TRUE(StateOf(e).inputStartedThisFrame);
  // The knob is 20 pixels from the centre with a radius of 100: 20 / 100 = 0.2. Moving to y = 350
  // below gives 50 / 100 = 0.5.
  EXPECT_NEAR(0.2f, StateOf(e).inputDirection.x, 1e-4f);
  MoveTo({320, 350});
  EXPECT_FALSE(StateOf(e).inputStartedThisFrame);
  EXPECT_NEAR(0.5f, StateOf(e).inputDirection.y, 1e-4f);
}

TEST_F(JoystickTest, DynamicJoystickAppearsWhereThePressBeginsAndHidesOnRelease) {
  Start();
  const Entity e = Joystick(JoystickType::Dynamic);
  EXPECT_FALSE(base->gameObject().activeSelf());
  Press({700, 800});
  EXPECT_TRUE(base->gameObject().activeSelf());
  EXPECT_NEAR(700.0f, BaseOnScreen().x, 1e-3f);
  EXPECT_NEAR(800.0f, BaseOnScreen().y, 1e-3f);
  // The base was moved under the pointer, so the offset and the direction start at zero.
  EXPECT_EQ(Vector2(0, 0), StateOf(e).inputDirection);
  MoveTo({700, 760});
  // 760 - 800 = -40, divided by the radius of 100.
  EXPECT_NEAR(-0.4f, StateOf(e).inputDirection.y, 1e-4f);
  Release();
  const JoystickInputData& s = StateOf(e);
  EXPECT_FALSE(base->gameObject().activeSelf());
  EXPECT_TRUE(s.inputEndedThisFrame);
  EXPECT_TRUE(s.inputEndedByFingerUp);
  EXPECT_FALSE(s.inputStarted);
  // Direction and knob go back to zero in the release frame itself, together with the flag that
  // reports the end.
  EXPECT_EQ(Vector2(0, 0), s.inputDirection);
  EXPECT_EQ(Vector2(0, 0), knob->anchoredPosition());
}

TEST_F(JoystickTest, KnobStaysOnTheRimAndAFloatingBaseFollows) {
  for (const JoystickType type : {JoystickType::Static, JoystickType::DynamicAndFloating}) {
    SCOPED_TRACE(static_cast<int>(type));
    Start();
    const Entity e = Joystick(type);
    Press({300, 300});
    // The pointer ends 300 pixels from the centre, three times the radius. The knob stops at 100
    // and the direction at length 1. A static base stays at x = 300, while a floating one is
    // pulled along to 600 - 100 = 500, which leaves the pointer on its rim.
    MoveTo({600, 300});
    EXPECT_NEAR(100.0f, knob->anchoredPosition().x, 1e-3f);
    EXPECT_NEAR(1.0f, StateOf(e).inputDirection.magnitude(), 1e-5f);
    EXPECT_NEAR(type == JoystickType::Static ? 300.0f : 500.0f, BaseOnScreen().x, 1e-3f);
    // The pointer state is shared between passes, so it is let go before the next level starts.
    Release();
  }
}

TEST_F(JoystickTest, AngleIsClockwiseFromScreenUp) {
  struct Case {
    Vector2 to;
    float angle;
  };
  // Straight down gives -180 rather than 180, and a pointer on the centre, which has no direction,
  // gives 0.
  for (const Case c : {Case{{350, 300}, 90}, Case{{250, 300}, -90}, Case{{300, 250}, -180},
                       Case{{300, 300}, 0}, Case{{350, 350}, 45}}) {
    Start();
    const Entity e = Joystick(JoystickType::Static);
    Press({300, 300});
    MoveTo(c.to);
    EXPECT_NEAR(c.angle, StateOf(e).inputAngle, 1e-3f);
    Release();
  }
}

TEST_F(JoystickTest, BaseWithoutWidthIsLoggedAndGivesNoDirection) {
  Start();
  const Entity e = Joystick(JoystickType::Dynamic, 0);
  Press({300, 300});
  MoveTo({400, 380});
  // A width of 0 makes the radius 0, which cannot divide an offset. Two frames run with the finger
  // down, yet one error is expected in total.
  EXPECT_EQ(1, Errors());
  EXPECT_EQ(Vector2(0, 0), StateOf(e).inputDirection);
  EXPECT_FLOAT_EQ(0.0f, StateOf(e).inputAngle);
}

TEST_F(JoystickTest, ListenersGetTheirJoysticksStateAndTheOnlyJoystickBindsItself) {
  // Begin is used without Awake, so that the joystick and both listeners exist when Awake looks
  // for a joystick to bind.
  Begin();
  const Entity joystick = Joystick(JoystickType::Static);
  plat::GameObject& authoredListener = plat::GameObject::create("Authored");
  authoredListener.addComponent<JoystickListenerSerialized>().joysticks = {
      *plat::findObjectOfType<JoystickSerialized>()};
  const Entity authored = Bind(authoredListener);
  plat::GameObject& plain = plat::GameObject::create("Plain");
  plain.addComponent<JoystickListenerSerialized>();
  const Entity unbound = Bind(plain);
  // Before Awake a listener without authored joysticks has none; the link is made by the system,
  // not by the binding.
  EXPECT_TRUE(unbound.GetComponent<JoystickListenerComp>().joystickEntities.empty());
  Awake();
  EXPECT_EQ(std::vector<Entity>{joystick}, unbound.GetComponent<JoystickListenerComp>().joystickEntities);
  EXPECT_EQ(std::vector<Entity>{joystick}, authored.GetComponent<JoystickListenerComp>().joystickEntities);
  Press({300, 300});
  // 100 pixels up is the full radius, hence a y of 1. Entry 0 of inputs belongs to entry 0 of
  // joystickEntities.
  MoveTo({300, 400});
  EXPECT_TRUE(unbound.GetComponent<JoystickListenerComp>().inputs[0].inputStarted);
  EXPECT_NEAR(1.0f, authored.GetComponent<JoystickListenerComp>().inputs[0].inputDirection.y, 1e-4f);
}

// With two candidates there is no single joystick to choose, so the listener stays empty instead
// of taking the first.
TEST_F(JoystickTest, TwoJoysticksBindNoListenerByThemselves) {
  Begin();
  Joystick(JoystickType::Static, 200, "Left");
  Joystick(JoystickType::Static, 200, "Right");
  plat::GameObject& plain = plat::GameObject::create("Plain");
  plain.addComponent<JoystickListenerSerialized>();
  const Entity unbound = Bind(plain);
  Awake();
  EXPECT_TRUE(unbound.GetComponent<JoystickListenerComp>().joystickEntities.empty());
  Press({300, 300});  // receives nothing, breaks nothing
  EXPECT_TRUE(unbound.GetComponent<JoystickListenerComp>().inputs.empty());
}

TEST(JoystickInputDataTest, MovementDirectionsTurnTheForwardByTheAngle) {
  struct Case {
    float angle;
    Vector2 direction;
    Vector3 dir;
    Vector3 normalized;
  };
  // MovementDir keeps the length of inputDirection: at 90 degrees with length 0.5, forward (0, 0,
  // 1) becomes (0.5, 0, 0), and the normalized form gives (1, 0, 0). A zero direction must give
  // zero in both forms, not the result of dividing by a zero length.
  for (const Case c :
       {Case{90, {0.5f, 0}, {0.5f, 0, 0}, {1, 0, 0}}, Case{-90, {-1, 0}, {-1, 0, 0}, {-1, 0, 0}},
        Case{0, {0, 0}, {0, 0, 0}, {0, 0, 0}}, Case{180, {0, -0.25f}, {0, 0, -0.25f}, {0, 0, -1}}}) {
    JoystickInputData data;
    data.inputAngle = c.angle;
    data.inputDirection = c.direction;
    const Vector3 dir = data.MovementDir(Vector3(0, 0, 1));
    const Vector3 unit = data.MovementDirNormalized(Vector3(0, 0, 1));
    // The components are compared one by one with a tolerance, since turning a vector by an angle
    // leaves small rounding errors.
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(c.dir[k], dir[k], 1e-5f);
      EXPECT_NEAR(c.normalized[k], unit[k], 1e-5f);
    }
  }
}

}  // namespace
}  // namespace BridgeTest
