/*
 * Keeps one ImGui context in process-wide state and runs one GUI frame at a time through it. The
 * context is created lazily by the calls that need it, while setFontFile only stores a path for
 * the next creation. beginFrame adds queued fonts, feeds the input, starts the ImGui frame and
 * opens the full-display window; endFrame closes that window and either renders or merely ends the
 * frame. inFrame_ keeps the two paired, and rendered_ records whether the finished frame left draw
 * data behind. install() drives both from Player hooks.
 */
#include "platform/gui/gui_context.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <optional>

#include "base/log.hpp"
#include "platform/core/player.hpp"
#include "platform/gui/detail/font_set.hpp"
#include "platform/gui/detail/gui_look.hpp"

namespace plat {

namespace {

// ImGui rejects a frame time of 0 (a paused or first frame).
constexpr float minDeltaTime = 1e-5f;

// First in their phases: layout and drawing hooks may draw into the frame, and
// the frame is complete before any hook of the Gui phase reads it.
constexpr int beginOrder = -1000;
constexpr int endOrder = -1000;

// ImGui displays nothing of a name from "##" on but still uses it to identify the window.
constexpr const char* windowName = "##gui";

// The keys text editing needs; ImGui reads them as indices into KeysDown.
constexpr std::pair<ImGuiKey, KeyCode> keyMap[] = {
    {ImGuiKey_Tab, KeyCode::Tab},
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_UpArrow, KeyCode::UpArrow},
    {ImGuiKey_DownArrow, KeyCode::DownArrow},
    {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace},
    {ImGuiKey_Space, KeyCode::Space},
    {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_Escape, KeyCode::Escape},
    {ImGuiKey_A, KeyCode::A},
    {ImGuiKey_C, KeyCode::C},
    {ImGuiKey_V, KeyCode::V},
    {ImGuiKey_X, KeyCode::X},
    {ImGuiKey_Y, KeyCode::Y},
    {ImGuiKey_Z, KeyCode::Z},
};

struct State {
  ImGuiContext* context = nullptr;
  // Declared after the context's atlas is made, destroyed after the context.
  std::unique_ptr<detail::FontSet> fonts;
  // Only ever counts up, also across resetForTests, so a renderer that remembers an old number
  // notices the atlas of a new context.
  int atlasVersion = 0;
  std::filesystem::path fontFile = GuiContext::defaultFontFile;
};

// Built on the first call, so its use does not depend on the order in which static objects are
// initialised.
State& state() {
  static State s;
  return s;
}

// Expects that no context exists: context() checks this, and a second call would lose the pointer
// to the first one.
void createContext() {
  State& s = state();
  s.context = ImGui::CreateContext();
  // CreateContext leaves an already current context current, so the new one is selected explicitly
  // before GetIO is used.
  ImGui::SetCurrentContext(s.context);
  ImGuiIO& io = ImGui::GetIO();
  // Nothing is written next to the working directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // A steady text cursor keeps the drawn frame independent of elapsed time.
  io.ConfigInputTextCursorBlink = false;
  // Mapping to KeyCode values lets feed() set KeysDown by KeyCode without a second translation.
  for (const auto& [imguiKey, key] : keyMap) io.KeyMap[imguiKey] = static_cast<int>(key);
  detail::applyGuiLook(ImGui::GetStyle());
  s.fonts = std::make_unique<detail::FontSet>(*io.Fonts, s.fontFile, GuiContext::defaultFontSize);
  io.FontDefault = &s.fonts->get(GuiContext::defaultFontSize, true);
  ++s.atlasVersion;
}

// std::max(NaN, 0.0f) returns NaN and infinity passes it unchanged, so values are made finite here
// before they are clamped.
float finiteOr(float value, float otherwise) { return std::isfinite(value) ? value : otherwise; }

void feed(const GuiFrameInput& input) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {std::max(finiteOr(input.displaySize.x, 0.0f), 0.0f),
                    std::max(finiteOr(input.displaySize.y, 0.0f), 0.0f)};
  // A delta of 0, a negative one and NaN all end up as 1e-5.
  io.DeltaTime = std::max(finiteOr(input.deltaTime, 0.0f), minDeltaTime);
  const bool pointerKnown = std::isfinite(input.pointer.x) && std::isfinite(input.pointer.y);
  // -FLT_MAX is ImGui's own mark for "no mouse", so nothing is hovered while the position is
  // unknown.
  io.MousePos = pointerKnown ? ImVec2(input.pointer.x, input.pointer.y) : ImVec2(-FLT_MAX, -FLT_MAX);
  io.MouseDown[0] = input.primaryButton;
  // input.keys lists only keys that are down, so without this a released key would stay down in
  // ImGui.
  std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
  const auto held = [&](KeyCode a, KeyCode b) {
    return std::find(input.keys.begin(), input.keys.end(), a) != input.keys.end() ||
           std::find(input.keys.begin(), input.keys.end(), b) != input.keys.end();
  };
  // The key's number is used as the index unchecked, so it has to lie within KeysDown.
  for (KeyCode key : input.keys) io.KeysDown[static_cast<int>(key)] = true;
  io.KeyShift = held(KeyCode::LeftShift, KeyCode::RightShift);
  io.KeyCtrl = held(KeyCode::LeftControl, KeyCode::RightControl);
  io.KeyAlt = held(KeyCode::LeftAlt, KeyCode::RightAlt);
  // Characters to insert come from this queue; KeysDown only drives editing keys and shortcuts.
  if (!input.text.empty()) io.AddInputCharactersUTF8(input.text.c_str());
}

// Needs DisplaySize from feed() and an ImGui frame already started. Begin's result is ignored
// because End has to be called whatever it returns.
void beginWindow() {
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos({0.0f, 0.0f});
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::Begin(windowName, nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
  // Begin has already taken both values for this window, so popping them here keeps them from
  // reaching windows opened inside it.
  ImGui::PopStyleVar(2);
}

}  // namespace

// The other methods also call this just for its side effect, to be sure that the context and its
// fonts exist.
ImGuiContext& GuiContext::context() {
  if (state().context == nullptr) createContext();
  return *state().context;
}

ImFontAtlas& GuiContext::fontAtlas() {
  context();
  return *ImGui::GetIO().Fonts;
}

// Creates nothing: the result is 0 until the first context is made.
int GuiContext::fontAtlasVersion() { return state().atlasVersion; }

// The second argument says whether the size may be added right away, which is possible only while
// no frame has the atlas locked.
ImFont& GuiContext::font(int pixelSize) {
  context();
  return state().fonts->get(pixelSize, !inFrame_);
}

bool GuiContext::usesBuiltInFont() {
  context();
  return state().fonts->builtIn();
}

void GuiContext::setFontFile(std::filesystem::path file) { state().fontFile = std::move(file); }

void GuiContext::beginFrame(const GuiFrameInput& input) {
  if (inFrame_) {
    base::Log::error("GuiContext::beginFrame: a GUI frame is already open");
    return;
  }
  // Must come first: fonts is null until the context has been created.
  context();
  // The last moment before NewFrame locks the atlas; sizes asked for during the previous frame
  // enter it here.
  if (state().fonts->addQueued()) ++state().atlasVersion;
  // NewFrame reads the IO values, so they have to be set before it.
  feed(input);
  ImGui::NewFrame();
  beginWindow();
  inFrame_ = true;
  rendered_ = false;
}

void GuiContext::endFrame() {
  if (!inFrame_) {
    base::Log::error("GuiContext::endFrame: no GUI frame is open");
    return;
  }
  ImGui::End();
  // Render ends the ImGui frame itself, so just one of the two calls is made.
  if (drawing_) {
    ImGui::Render();
  } else {
    ImGui::EndFrame();
  }
  // Remembers the mode this frame ended in. If drawing is switched on after a headless frame,
  // drawData() stays null until another frame has ended.
  rendered_ = drawing_;
  inFrame_ = false;
}

ImDrawData* GuiContext::drawData() {
  if (inFrame_ || !rendered_ || state().context == nullptr) return nullptr;
  return ImGui::GetDrawData();
}

void GuiContext::install() {
  if (installed_) return;
  installed_ = true;
  Player::addHook(
      PlayerPhase::Layout,
      [] {
        // A frame opened by hand is left alone, without the error beginFrame would log; the Gui
        // hook below then ends it.
        if (!inFrame_) beginFrame(GuiFrameInput::fromPlatform());
      },
      beginOrder);
  Player::addHook(
      PlayerPhase::Gui,
      [] {
        if (inFrame_) endFrame();
      },
      endOrder);
}

// installed_ is kept, since the Player hooks are not removed here and a later install() would
// otherwise add them twice.
void GuiContext::resetForTests() {
  State& s = state();
  if (s.context != nullptr) {
    ImGui::SetCurrentContext(s.context);
    // Closes an open frame without rendering, so that the context is not destroyed halfway through
    // one.
    if (inFrame_) {
      ImGui::End();
      ImGui::EndFrame();
    }
    ImGui::DestroyContext(s.context);
  }
  s.context = nullptr;
  // Follows DestroyContext, keeping the order State asks for.
  s.fonts.reset();
  s.fontFile = defaultFontFile;
  inFrame_ = false;
  drawing_ = false;
  rendered_ = false;
}

}  // namespace plat
