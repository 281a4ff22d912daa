/*
 * Keeps one ImGui font per pixel size in a shared atlas and adds sizes as they are asked for. When
 * the atlas may not change, get() queues the size and lends the nearest one, and addQueued() adds
 * the queue later. An empty ttf_ means the built-in font is in use, whether the file was
 * unreadable or the atlas failed to build with it.
 */
#include "platform/gui/detail/font_set.hpp"

#include <imgui.h>
#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "base/log.hpp"
#include "platform/gui/gui_context.hpp"

namespace plat::detail {

namespace {

std::vector<unsigned char> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ImGui asserts on data it cannot parse, so the file is checked first.
bool parsesAsFont(const std::vector<unsigned char>& data) {
  constexpr std::size_t headerSize = 12;
  if (data.size() < headerSize) return false;
  const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
  stbtt_fontinfo info;
  return offset >= 0 && stbtt_InitFont(&info, data.data(), offset) != 0;
}

}  // namespace

FontSet::FontSet(ImFontAtlas& atlas, const std::filesystem::path& file, int firstSize)
    : atlas_(atlas), ttf_(readFile(file)) {
  if (!parsesAsFont(ttf_)) {
    base::Log::warning("GuiContext: cannot read the font " + file.string() + "; using the built-in font");
    ttf_.clear();
  }
  add(firstSize);
  build();
}

ImFont& FontSet::get(int size, bool atlasMayChange) {
  size = std::clamp(size, GuiContext::minFontSize, GuiContext::maxFontSize);
  if (auto it = fonts_.find(size); it != fonts_.end()) return *it->second;
  // Queued sizes count towards the limit, so adding the queue later cannot exceed it.
  if (static_cast<int>(fonts_.size() + queued_.size()) >= GuiContext::maxFontCount) return nearest(size);
  if (!atlasMayChange) {
    if (std::find(queued_.begin(), queued_.end(), size) == queued_.end()) queued_.push_back(size);
    return nearest(size);
  }
  add(size);
  build();
  // Looked up only after build(), which may have replaced every font in the map.
  return *fonts_.at(size);
}

bool FontSet::addQueued() {
  if (queued_.empty()) return false;
  for (int size : queued_) add(size);
  queued_.clear();
  build();
  return true;
}

// Needs at least one font, which the constructor provides. With 16 and 24 present, 20 is a tie and
// gives 16, while 21 gives 24.
ImFont& FontSet::nearest(int size) const {
  auto above = fonts_.lower_bound(size);
  if (above == fonts_.end()) return *std::prev(above)->second;
  if (above == fonts_.begin()) return *above->second;
  auto below = std::prev(above);
  return size - below->first <= above->first - size ? *below->second : *above->second;
}

void FontSet::build() {
  if (atlas_.Build() || ttf_.empty()) return;
  base::Log::warning("GuiContext: the font atlas failed to build; using the built-in font");
  // Emptied before the sizes are added again, as this is what makes add() choose the built-in
  // font.
  ttf_.clear();
  atlas_.Clear();
  std::map<int, ImFont*> sizes;
  // Clearing the atlas destroyed its fonts, so the old pointers are dropped and only the sizes are
  // used to refill the map.
  sizes.swap(fonts_);
  for (const auto& [size, font] : sizes) add(size);
  atlas_.Build();
}

void FontSet::add(int size) {
  ImFontConfig config;
  config.SizePixels = static_cast<float>(size);
  ImFont* font = nullptr;
  if (ttf_.empty()) {
    font = atlas_.AddFontDefault(&config);
  } else {
    // The bytes belong to ttf_, and the atlas would otherwise free them itself. They must stay in
    // place while the atlas can still build from them.
    config.FontDataOwnedByAtlas = false;
    font =
        atlas_.AddFontFromMemoryTTF(ttf_.data(), static_cast<int>(ttf_.size()), config.SizePixels, &config);
  }
  fonts_[size] = font;
}

}  // namespace plat::detail
