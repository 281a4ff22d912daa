#pragma once
// The state of one on-GUI call: the GUI matrix and colour, the open groups and
// layout, and the ids of its elements in call order. Each script's on-GUI call
// starts afresh (identity matrix, white colour); the Player's GUI call hooks
// open and close it.

#include <string>
#include <vector>

#include "platform/gui/detail/layout_stack.hpp"
#include "platform/math/color.hpp"
#include "platform/math/matrix4x4.hpp"
#include "platform/math/rect.hpp"

namespace plat {
class Script;
}

namespace plat::detail {

class GuiCall {
 public:
  // The Player's GUI call hooks.
  static void begin(Script& script);
  static void end();

  /// The open call. Outside one it is null and logged under `what`, except for
  /// the first GUI call of a run inside a Player frame: it installs the GUI
  /// and opens a frame and a call itself.
  static GuiCall* current(const char* what);
  /// Closes the open call, if any (before its GUI frame ends).
  static void close();
  static void resetForTests();

  Matrix4x4 matrix = Matrix4x4::identity();
  Color color = Color::white();
  LayoutStack layout;

  /// A rect in the call's GUI units (relative to the innermost group) in screen pixels.
  Rect toScreen(const Rect& rect) const;
  /// Screen pixels per GUI unit (the matrix's vertical scale).
  float scale() const;
  /// The width of the innermost group, or of the display in GUI units.
  float rootWidth() const;
  int nextId() { return nextId_++; }

  void pushGroup(const Rect& rect);
  /// False when no group is open.
  bool popGroup();

  /// Opens the GUI frame if needed and the call's id scope (use begin or current).
  GuiCall(std::string owner, int id);

 private:
  void finish();

  std::string owner_;
  std::vector<Rect> groups_;  // in the call's root GUI units, offsets summed
  int nextId_ = 0;
};

}  // namespace plat::detail
