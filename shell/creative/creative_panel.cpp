/*
 * Draws and serves the creative tools as one immediate-mode callback. Update waits for the stored
 * flag, Setup then builds the colour picker and registers OnGui with a host object, and an
 * unfolded pass draws the log, the toolbar and the one tool chosen in it. Controls act on the
 * spot, apart from scene loads, which are parked in pendingLoad until drawing has finished. The
 * picker has to exist before the first pass, and the host has to be released before the panel
 * goes, since its callback points back here.
 */
#include "shell/creative/creative_panel.hpp"

#include <memory>
#include <utility>

#include "platform/core/find_objects.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/gui/gui.hpp"
#include "platform/gui/gui_layout.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/text/parse_int.hpp"
#include "shell/ads/ad_service.hpp"
#include "shell/ads/cpi_test_ad_handler.hpp"
#include "shell/creative/show_hide_mono.hpp"
#include "shell/creative/test_system.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"
#include "shell/startup/creative_mode_flag.hpp"
#include "shell/tools/test_currency.hpp"

namespace TheGame::Scripts::CreativeMode {

namespace {

using plat::GuiLayout;

constexpr std::array<const char*, 3> kPresets{"#FF00FF", "#0000FF", "#00B140"};

plat::Color htmlColor(const char* text) {
  plat::Color color;
  plat::Color::tryParseHtmlString(text, color);
  return color;
}

void reloadActiveScene() { plat::SceneManager::loadScene(plat::SceneManager::activeScene().name); }

}  // namespace

CreativePanel::CreativePanel(CameraControl camera) : camera(std::move(camera)) {}

// The host's callback captures this panel, so it is dropped before the members are destroyed.
CreativePanel::~CreativePanel() { ImmediateGuiHelper::Release(host); }

void CreativePanel::Update() {
  // creativeModeOn latches: clearing the stored flag later does not take down a panel that is
  // already set up.
  if (!creativeModeOn && CreativeModeFlag::On()) Setup();
}

void CreativePanel::Setup() {
  std::vector<plat::Color> presets;
  for (const char* preset : kPresets) presets.push_back(htmlColor(preset));
  colorPicker.emplace(plat::Color::white(), std::move(presets));
  creativeModeOn = true;
  // Listen creates a new object per call; the check keeps a repeated Setup from adding a second
  // host.
  if (!host)
    host = &ImmediateGuiHelper::Listen([this](int w, int h) { return OnGui(w, h); }, "CreativeSystem");
}

void CreativePanel::Log(std::string_view line) {
  log += line;
  log += '\n';
}

std::int32_t CreativePanel::LevelNumber() const { return plat::tryParseInt32(levelNoText).value_or(0); }

bool CreativePanel::OnGui(int width, int height) {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  plat::Color color = plat::Gui::color();
  // Only alpha changes. At 0 the Hide button is invisible but still drawn, so a press in the same
  // corner unfolds the panel.
  color.a = hide ? 0.0f : 1.0f;
  plat::Gui::setColor(color);
  if (plat::Gui::button({w - 100.0f, 0.0f, 100.0f, 50.0f}, "Hide")) hide = !hide;
  // No area is open yet, so leaving here is balanced. A press that folds the panel ends this pass;
  // one that unfolds it goes on drawing, with alpha still 0 until the next pass.
  if (hide) return false;

  plat::Gui::box({w - 100.0f, 260.0f, 100.0f, 200.0f}, log);
  if (plat::Gui::button({w - 100.0f, 460.0f, 100.0f, 50.0f}, "Clear")) log = InitialLog;

  GuiLayout::space(150.0f);
  toolBarSelected =
      GuiLayout::toolbar(toolBarSelected, toolbar, {GuiLayout::width(400.0f), GuiLayout::height(30.0f)});

  // Sizes are cut to whole units: on a 450 x 720 canvas the area is 337 wide (from 337.5) and 360
  // high, starting at y = 180.
  const auto areaWidth = static_cast<float>(static_cast<int>(w * 0.75f));
  GuiLayout::beginArea({10.0f, h * 0.25f, areaWidth, static_cast<float>(static_cast<int>(h * 0.5f))});
  switch (static_cast<ToolBarState>(toolBarSelected)) {
    case ToolBarState::General:
      DrawGeneral(areaWidth);
      break;
    case ToolBarState::Camera:
      DrawCamera(areaWidth);
      break;
    case ToolBarState::Color:
      DrawColor(areaWidth);
      break;
    case ToolBarState::ShowHide:
      DrawShowHide(areaWidth);
      break;
    default:
      break;
  }
  GuiLayout::endArea();

  if (pendingLoad) {
    // The load ends this level and this panel: nothing of it is touched after.
    const std::function<void()> load = std::exchange(pendingLoad, nullptr);
    // Runs from the local, which survives when the load destroys the member it was moved from.
    load();
  }
  return false;
}

void CreativePanel::DrawGeneral(float /*width*/) {
  const auto button = [](const char* text) {
    return GuiLayout::button(text, {GuiLayout::height(buttonHeight)});
  };
  GuiLayout::label("Game Speed");
  // The engine's time scale is itself the slider's state, so the panel keeps no copy that could go
  // stale.
  plat::Time::setTimeScale(GuiLayout::horizontalSlider(plat::Time::timeScale(), 0.0f, 10.0f));
  if (button("Reset Game Speed")) plat::Time::setTimeScale(1.0f);
  if (button("Money")) GrantTestCurrency(Money);
  if (button("Reset Level Data")) {
    PlayerData::Reset();
    pendingLoad = reloadActiveScene;
  }
  if (button("Test Mode")) {
    // The mode is flipped first and read back by the next two lines: switching it on unfolds the
    // overlay and clears the creative flag, switching it off folds the overlay and sets the flag.
    TestSystem::SetTestMode(!TestSystem::TestMode());
    TestSystem::hide = !TestSystem::TestMode();
    CreativeModeFlag::Set(!TestSystem::TestMode());
  }
  if (button("Restart")) pendingLoad = reloadActiveScene;
  if (button("Remove Ads")) {
    Services::Ads::AdService::RemoveAds();
    Services::Ads::AdService::SetHandler(std::make_unique<Services::Ads::CPITestAdHandler>());
  }
  if (button("Close Creative Mode")) CreativeModeFlag::Set(false);
  GuiLayout::textField(levelNoText);
  // One reading serves both the button text and the load: "12" gives 12, "abc" gives 0. The lambda
  // copies the number, so the deferred load reads nothing from the panel.
  const std::int32_t level = LevelNumber();
  if (button(("Go to level " + std::to_string(level)).c_str()))
    pendingLoad = [level] { CustomSceneManager::LoadLevelScene(level); };
}

void CreativePanel::DrawCamera(float width) {
  // The button stands first in the condition so that it is drawn even without a toggle function; a
  // press then does nothing.
  if (GuiLayout::button("Edit Camera (Disables camera movement)") && camera.toggleCameraMovement) {
    const bool wasActive = camera.toggleCameraMovement();
    Log(wasActive ? "Disabled" : "Enabled");
    // The toggle returns the state before the flip: true means the gameplay camera was running and
    // has just stopped, so the free camera takes over.
    freeCamera = wasActive;
  }
  if (!freeCamera) return;
  GuiLayout::label("ZoomSpeed");
  zoomSpeed = GuiLayout::horizontalSlider(zoomSpeed, 0.0f, 10.0f);
  // Every row is drawn and its result kept before the camera is looked up, so the controls stay
  // the same when there is no camera or pivot.
  const bool zoomOut = ButtonPair("ZoomOut", width);
  const bool zoomIn = ButtonPair("ZoomIn", width);
  GuiLayout::label("RotationSpeed");
  rotationSpeed = GuiLayout::horizontalSlider(rotationSpeed, 0.0f, 10.0f);
  const bool left = ButtonPair("RotateLeft", width);
  const bool right = ButtonPair("RotateRight", width);
  const bool up = ButtonPair("RotateUp", width);
  const bool down = ButtonPair("RotateDown", width);

  const auto target = CameraAndPivot();
  if (!target) return;
  auto [transform, pivot] = *target;
  // Steps apply per pass and are not scaled by frame time: at a speed of 0.5, each pass that
  // reports a press moves the camera 0.5 units or turns it 0.5 degrees.
  if (zoomOut) Zoom(*transform, pivot, -zoomSpeed);
  if (zoomIn) Zoom(*transform, pivot, zoomSpeed);
  if (left) OrbitSideways(*transform, pivot, rotationSpeed);
  if (right) OrbitSideways(*transform, pivot, -rotationSpeed);
  if (up) OrbitUpwards(*transform, pivot, rotationSpeed);
  if (down) OrbitUpwards(*transform, pivot, -rotationSpeed);
}

void CreativePanel::DrawColor(float width) {
  materialChangerMonos.clear();
  for (Creative::MaterialChangerMono* changer : plat::findObjectsOfType<Creative::MaterialChangerMono>()) {
    // Has to come before the buttons below: it records the shared materials while the renderers
    // still use them, and Revert depends on that record.
    changer->Setup();
    materialChangerMonos.emplace_back(changer);
  }
  // Setup fills the optional before it registers the callback, so a pass finds a picker here.
  colorPicker->draw();
  const plat::Color c = colorPicker->color();

  GuiLayout::beginHorizontal();
  GuiLayout::textArea(colorHex, -1, {GuiLayout::width(width * 0.5f)});
  if (GuiLayout::button("Save Hex", {GuiLayout::width(width * 0.5f)})) {
    plat::Color parsed;
    // Parsed into a separate colour, so a wrong text only adds a log line and leaves the presets
    // alone.
    if (plat::Color::tryParseHtmlString(colorHex, parsed))
      colorPicker->addPreset(parsed);
    else
      Log("Wrong hex");
  }
  GuiLayout::endHorizontal();

  const plat::GuiLayoutOptions quarter{GuiLayout::width(width * 0.25f)};
  for (const plat::Ref<Creative::MaterialChangerMono>& changer : materialChangerMonos) {
    GuiLayout::beginHorizontal();
    GuiLayout::box(changer->groupName, quarter);
    if (GuiLayout::button("Revert", quarter)) changer->Revert();
    if (GuiLayout::button("RemoveTexture", quarter)) changer->RemoveTexture();
    if (GuiLayout::button("Apply", quarter)) changer->Apply(c);
    GuiLayout::endHorizontal();
  }
}

void CreativePanel::DrawShowHide(float width) {
  // Objects hidden by this tool must still be found on later draws, or they could not be shown
  // again; hence the argument, which the search in DrawColor does without.
  for (Creative::ShowHideMono* marked : plat::findObjectsOfType<Creative::ShowHideMono>(true)) {
    GuiLayout::beginHorizontal();
    GuiLayout::box(marked->name, {GuiLayout::width(width * 0.5f)});
    if (GuiLayout::button("ShowHide", {GuiLayout::width(width * 0.5f)}))
      marked->gameObject().setActive(!marked->gameObject().activeSelf());
    GuiLayout::endHorizontal();
  }
}

bool CreativePanel::ButtonPair(const std::string& name, float width) {
  const plat::GuiLayoutOptions half{GuiLayout::width(width * 0.5f), GuiLayout::height(buttonHeight)};
  GuiLayout::beginHorizontal();
  // Both results are stored before they are combined; calling the buttons inside the || would skip
  // drawing the second while the first is held.
  const bool held = GuiLayout::repeatButton(name + "-Fast", half);
  const bool clicked = GuiLayout::button(name, half);
  GuiLayout::endHorizontal();
  return held || clicked;
}

std::optional<std::pair<plat::Transform*, plat::Vector3>> CreativePanel::CameraAndPivot() const {
  plat::Camera* main = plat::Camera::main();
  // Calling an empty std::function throws, so a missing pivot function is treated as no pivot.
  const std::optional<plat::Vector3> pivot = camera.pivot ? camera.pivot() : std::nullopt;
  if (main == nullptr || !pivot) return std::nullopt;
  return std::pair{&main->transform(), *pivot};
}

void CreativePanel::Zoom(plat::Transform& camera, plat::Vector3 pivot, float step) {
  const plat::Vector3 towards = pivot - camera.position();
  const float distance = towards.magnitude();
  // Guards the division below, which has no direction to normalise at the pivot itself. From 10
  // units away a step of 0.5 ends at 9.5, and a step of -0.5 at 10.5.
  if (distance <= 0.00001f) return;
  camera.setPosition(camera.position() + towards / distance * step);
}

void CreativePanel::OrbitSideways(plat::Transform& camera, plat::Vector3 pivot, float degrees) {
  camera.rotateAround(pivot, plat::Vector3::up(), degrees);
}

void CreativePanel::OrbitUpwards(plat::Transform& camera, plat::Vector3 pivot, float degrees) {
  // The right axis is read at call time, so it already includes a sideways turn made earlier in
  // the same pass.
  camera.rotateAround(pivot, camera.right(), degrees);
}

}  // namespace TheGame::Scripts::CreativeMode
