#pragma once
// The process's one Dear ImGui context: its font atlas and the GUI frame.
//
// One GUI frame runs per Player frame once the context is installed: it begins
// first in the Layout phase (so layout and drawing hooks may already add to
// ImGui draw lists) and ends first in the Gui phase, right after the on-GUI
// calls. Everything is drawn into one borderless, transparent window that
// covers the display; its coordinates are pixels from the top-left corner.
//
// Headless (the default) frames end without draw data: the atlas is built in
// memory, no texture exists. A renderer turns drawing on; then each frame ends
// with ImGui::Render() and drawData() is the frame's ImDrawData until the next
// frame begins. The renderer uploads fontAtlas() as its font texture and
// uploads it again whenever fontAtlasVersion() changes.
//
// Fonts come by pixel size. The atlas cannot change inside a frame, so a size
// first asked for inside one is added when the next frame begins; until then
// the nearest size present stands in.

#include <filesystem>

#include "platform/gui/gui_frame_input.hpp"

struct ImDrawData;
struct ImFont;
struct ImFontAtlas;
struct ImGuiContext;

namespace plat {

class GuiContext {
 public:
  static constexpr const char* defaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  /// The size of the default font, and the bounds sizes are clamped to.
  static constexpr int defaultFontSize = 14;
  static constexpr int minFontSize = 6;
  static constexpr int maxFontSize = 128;
  /// Beyond this many sizes the nearest present one serves (a window being
  /// resized must not grow the atlas without end).
  static constexpr int maxFontCount = 24;

  /// The context, created on first use with the default font in its atlas.
  static ImGuiContext& context();
  static ImFontAtlas& fontAtlas();
  /// Rises each time the atlas is rebuilt.
  static int fontAtlasVersion();
  /// The font of a pixel size (clamped to the bounds). Valid until the context is reset.
  static ImFont& font(int pixelSize);
  /// True when the font file could not be read and ImGui's built-in font is used.
  static bool usesBuiltInFont();
  /// The TrueType file fonts are made from; takes effect when the context is next created.
  static void setFontFile(std::filesystem::path file);

  /// Begins a GUI frame (logged and ignored while one is open).
  static void beginFrame(const GuiFrameInput& input);
  /// Ends the open GUI frame (logged and ignored when none is open).
  static void endFrame();
  static bool inFrame() { return inFrame_; }
  /// The last frame's draw data while drawing is on; null headless and while a frame is open.
  static ImDrawData* drawData();
  static void setDrawing(bool drawing) { drawing_ = drawing; }
  static bool drawing() { return drawing_; }

  /// Hooks the GUI frame into the Player's frames (once; later calls do nothing).
  static void install();

  /// Destroys the context and its fonts; the next use creates a fresh one.
  static void resetForTests();

 private:
  static inline bool inFrame_ = false;
  static inline bool drawing_ = false;
  static inline bool rendered_ = false;
  static inline bool installed_ = false;
};

}  // namespace plat
