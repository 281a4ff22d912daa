/*
 * Edits a field's text, stored as UTF-8 bytes but counted in code points. A click on an
 * interactable field sets the focus, without which type does nothing. type then walks its input
 * one code point at a time, appending, deleting or submitting, while setText makes its cut through
 * prefixBytes so that no character is split.
 */
#include "platform/ui/input_field.hpp"

#include <array>
#include <cstddef>

namespace plat {

namespace {

constexpr std::array<std::string_view, 2> kContentTypeNames{"Standard", "Password"};

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

std::size_t codePointCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) count += isContinuationByte(c) ? 0 : 1;
  return count;
}

// The byte length of the first `limit` code points.
std::size_t prefixBytes(std::string_view text, std::size_t limit) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isContinuationByte(text[i])) continue;
    // For a two-byte character followed by "a", a limit of 1 returns 2: the continuation byte is
    // skipped and the cut falls just before "a".
    if (seen == limit) return i;
    ++seen;
  }
  return text.size();
}

}  // namespace

std::span<const std::string_view> fieldEnumNames(InputContentType) { return kContentTypeNames; }

std::string InputField::displayText() const {
  if (contentType_ == InputContentType::Standard) return text_;
  return std::string(codePointCount(text_), '*');
}

void InputField::setText(std::string text) {
  if (characterLimit_ > 0) text.resize(prefixBytes(text, static_cast<std::size_t>(characterLimit_)));
  text_ = std::move(text);
}

void InputField::setCharacterLimit(int limit) {
  characterLimit_ = limit > 0 ? limit : 0;
  // Passing the text through setText again applies the new limit to what is already stored.
  setText(std::move(text_));
}

void InputField::onPointerClick() {
  if (interactable()) focused_ = true;
}

void InputField::type(std::string_view typed) {
  for (std::size_t i = 0; focused_ && i < typed.size();) {
    const char c = typed[i];
    if (c == '\n' || c == '\r') {
      // Focus ends before the listeners run, so they see an unfocused field; input after the line
      // break is dropped.
      focused_ = false;
      onSubmit_.invoke(text_);
      return;
    }
    if (c == '\b') {
      std::size_t end = text_.size();
      while (end > 0 && isContinuationByte(text_[end - 1])) --end;
      // The loop above stepped over the continuation bytes, so this also removes the lead byte;
      // empty text stays empty.
      text_.resize(end > 0 ? end - 1 : 0);
      ++i;
      continue;
    }
    std::size_t length = 1;
    while (i + length < typed.size() && isContinuationByte(typed[i + length])) ++length;
    const bool control = static_cast<unsigned char>(c) < 0x20u || c == 0x7F;
    // Recounted for each character, since earlier ones in the same input may have filled the field
    // or made room.
    const bool full =
        characterLimit_ > 0 && codePointCount(text_) >= static_cast<std::size_t>(characterLimit_);
    if (!control && !full) text_.append(typed.substr(i, length));
    i += length;
  }
}

}  // namespace plat
