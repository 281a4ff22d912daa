// Button clicks, made with scripted pointer input on an overlay canvas, become
// ButtonClickedTag for one frame; a click after the button's ButtonMono is gone
// is dropped.

#include "bridge/ui/ui_system.hpp"

#include <gtest/gtest.h>

#include "bridge/framework_types.hpp"
#include "bridge/ui/button_serialized.hpp"
#include "platform/core/destroy.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/input/screen.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "tests/bridge/bridge_test.hpp"

namespace BridgeTest {
namespace {

using namespace Nuvak::NuvakEcsYondraIntegration::UI;
using plat::Vector2;

// Each test builds buttons on the canvas, adds ButtonSerialized to an object, binds that object to
// an entity, taps, and then calls ui->PreUpdate() itself. Tapping alone sets no tag: clicks wait
// until that call, which lets a test decide how many taps fall into one update.
class UISystemTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    RegisterFrameworkTypes();
    StartLevel([this](Level& l) { ui = &l.Add<UISystem>(); });
    plat::Screen::setSize(1080, 1920);
    plat::GameObject::create("EventSystem").addComponent<plat::UiEventSystem>();
    canvas =
        &plat::GameObject::createWithTransform<plat::RectTransform>("Canvas").addComponent<plat::Canvas>();
  }

  /// A button with an image over the pixel rectangle (x, y from the bottom left).
  plat::Button& Button(const char* name, float x, float y) {
    plat::GameObject& object = plat::GameObject::createWithTransform<plat::RectTransform>(name);
    auto& rect = static_cast<plat::RectTransform&>(object.transform());
    rect.setParent(&canvas->transform(), false);
    // With the zero anchors and corner, a button placed at (100, 100) covers x 100 to 300 and y
    // 100 to 200, so a tap at (150, 150) lands on it.
    rect.setAnchoring({{0, 0}, {0, 0}, {0, 0}, {200, 100}});
    rect.setAnchoredPosition({x, y});
    object.addComponent<plat::Image>();
    return object.addComponent<plat::Button>();
  }
  Entity Bind(plat::GameObject& object) {
    // The component has to be there before the lookup below, whose result is used without a null
    // check.
    object.addComponent<GameObjectEntity>();
    const Entity e = level->world.NewEntity();
    object.getComponent<GameObjectEntity>()->SetupEntity(level->world, e);
    return e;
  }
  /// Taps (press and release in one sample) and runs the frame's input phase.
  static void Tap(Vector2 at) {
    plat::InputDriver::tap(at);
    frames(1);
  }

  // Set inside the StartLevel callback, so it is null until SetUp has run.
  UISystem* ui = nullptr;
  plat::Canvas* canvas = nullptr;
};

TEST_F(UISystemTest, TwoClicksBeforeTheNextFrameGiveOneTagForOneFrame) {
  plat::Button& button = Button("Play", 100, 100);
  plat::Button& other = Button("Quit", 500, 100);
  button.gameObject().addComponent<ButtonSerialized>();
  other.gameObject().addComponent<ButtonSerialized>();
  const Entity play = Bind(button.gameObject());
  const Entity quit = Bind(other.gameObject());
  Tap({150, 150});
  // No PreUpdate runs between the two taps, so both clicks are pending when the tag is set.
  Tap({150, 150});
  ui->PreUpdate();
  EXPECT_TRUE(play.HasTag<ButtonClickedTag>());
  EXPECT_FALSE(quit.HasTag<ButtonClickedTag>());
  // No tap came since the last update, so this one only takes the tag away.
  ui->PreUpdate();
  EXPECT_FALSE(play.HasTag<ButtonClickedTag>());
}

TEST_F(UISystemTest, EveryListedButtonOrByDefaultEveryButtonOnTheObjectClicks) {
  plat::Button& front = Button("Front", 100, 100);
  plat::Button& back = Button("Back", 100, 500);
  plat::GameObject& panel = plat::GameObject::create("Panel");
  // The list is filled before Bind. The panel has no Button of its own, so its clicks can come
  // only from the listed ones.
  panel.addComponent<ButtonSerialized>().buttons = {front, back};
  const Entity listed = Bind(panel);
  plat::Button& own = Button("Own", 500, 500);
  own.gameObject().addComponent<ButtonSerialized>();
  const Entity byDefault = Bind(own.gameObject());
  EXPECT_NE(nullptr, panel.getComponent<ButtonMono>());
  // The points fall on Front, Back and Own in turn. The third also checks that the panel's tag
  // from the second tap is gone.
  for (const Vector2 at : {Vector2(150, 150), Vector2(150, 550), Vector2(550, 550)}) {
    Tap(at);
    ui->PreUpdate();
    EXPECT_EQ(at.x < 500, listed.HasTag<ButtonClickedTag>());
    EXPECT_EQ(at.x > 500, byDefault.HasTag<ButtonClickedTag>());
  }
}

TEST_F(UISystemTest, ClickAfterTheMonoIsGoneIsDropped) {
  plat::Button& button = Button("Play", 100, 100);
  button.gameObject().addComponent<ButtonSerialized>();
  const Entity play = Bind(button.gameObject());
  plat::destroy(button.gameObject().getComponent<ButtonMono>());
  // The frame passes before the tap, so the click arrives with the ButtonMono already gone while
  // the Button is still there.
  frames(1);
  Tap({150, 150});
  ui->PreUpdate();
  EXPECT_FALSE(play.HasTag<ButtonClickedTag>());
}

}  // namespace
}  // namespace BridgeTest
