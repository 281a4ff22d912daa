/*
 * Keeps at most one GUI call open and turns its GUI-unit rects into screen pixels. A call opened
 * by begin or current makes sure a GUI frame runs and pushes an id scope; elements then read its
 * matrix, colour, groups and next id. Closing it pops what it still has on ImGui's stacks.
 */
#include "platform/gui/detail/gui_call.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/log.hpp"
#include "platform/core/player.hpp"
#include "platform/core/script.hpp"
#include "platform/gui/gui_context.hpp"

namespace plat::detail {

namespace {

// The call in progress; at most one, since on-GUI calls do not nest.
std::optional<GuiCall> openCall;
int unnamedCalls = 0;

}  // namespace

GuiCall::GuiCall(std::string owner, int id) : owner_(std::move(owner)) {
  if (!GuiContext::inFrame()) GuiContext::beginFrame(GuiFrameInput::fromPlatform());
  // Needs the frame begun above: ImGui's id stack belongs to a window of the running frame.
  ImGui::PushID(id);
}

void GuiCall::begin(Script& script) {
  // A call still open, such as one that current opened, is finished first so that its id scope
  // gets popped.
  close();
  openCall.emplace(script.name(), script.instanceId());
}

void GuiCall::end() { close(); }

GuiCall* GuiCall::current(const char* what) {
  if (openCall) return &*openCall;
  if (Player::inFrame() && !GuiContext::installed()) {
    GuiContext::install();
    // Ids apart from every script's instance id.
    openCall.emplace("", -1 - unnamedCalls++);
    return &*openCall;
  }
  base::Log::error(std::string(what) + ": GUI calls belong in on-GUI calls");
  return nullptr;
}

void GuiCall::close() {
  if (!openCall) return;
  openCall->finish();
  openCall.reset();
}

void GuiCall::finish() {
  const int groups = static_cast<int>(groups_.size());
  const int layouts = layout.openCount();
  if (groups > 0 || layouts > 0)
    base::Log::error("Gui: the on-GUI call of " + (owner_.empty() ? std::string("a script") : owner_) +
                     " left " + std::to_string(groups) + " group(s) and " + std::to_string(layouts) +
                     " layout group(s) or area(s) open");
  // Groups left open still hold clip rects, which would cut whatever is drawn later in the frame.
  while (popGroup()) {
  }
  ImGui::PopID();
}

void GuiCall::resetForTests() {
  openCall.reset();
  unnamedCalls = 0;
}

// With scale 2 and a group at (10, 20), the rect (5, 5, 30, 10) has corners (15, 25) and (45, 35),
// so it covers (30, 50) to (90, 70). Sorting the corners keeps the size positive under a mirroring
// matrix.
Rect GuiCall::toScreen(const Rect& rect) const {
  const Vector2 offset = groups_.empty() ? Vector2{} : groups_.back().position();
  const Vector3 a = matrix.multiplyPoint3x4({rect.x + offset.x, rect.y + offset.y, 0.0f});
  const Vector3 b = matrix.multiplyPoint3x4({rect.xMax() + offset.x, rect.yMax() + offset.y, 0.0f});
  return Rect::minMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

float GuiCall::scale() const { return std::fabs(matrix.m11); }

float GuiCall::rootWidth() const {
  if (!groups_.empty()) return groups_.back().width;
  const float s = std::fabs(matrix.m00);
  return s > 0.0f ? ImGui::GetIO().DisplaySize.x / s : 0.0f;
}

void GuiCall::pushGroup(const Rect& rect) {
  const Vector2 offset = groups_.empty() ? Vector2{} : groups_.back().position();
  // Computed before the push, since toScreen adds the innermost group's offset and would count
  // this one twice.
  const Rect screen = toScreen(rect);
  groups_.push_back({rect.position() + offset, rect.size()});
  ImGui::PushClipRect({screen.x, screen.y}, {screen.xMax(), screen.yMax()}, true);
}

bool GuiCall::popGroup() {
  if (groups_.empty()) return false;
  groups_.pop_back();
  ImGui::PopClipRect();
  return true;
}

}  // namespace plat::detail
