#pragma once
// A one-line text entry. A click focuses it (while interactable); while focused
// it takes the frame's typed text: characters are appended up to the character
// limit, '\b' removes the last character, and '\n' or '\r' submits: the field
// loses focus and the onSubmit listeners get its text. A press elsewhere, or
// disabling it, ends the focus. Characters are counted as UTF-8 code points.
// A password field shows each character as '*' (displayText), so that what is
// typed never appears on screen. Listeners are run-time wiring: a clone starts
// without them.

#include <span>
#include <string>
#include <string_view>

#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace plat {

enum class InputContentType { Standard, Password };
std::span<const std::string_view> fieldEnumNames(InputContentType);

class InputField : public Selectable {
 public:
  InputField() = default;
  InputField(const InputField& other)
      : Selectable(other),
        text_(other.text_),
        characterLimit_(other.characterLimit_),
        contentType_(other.contentType_) {}

  const std::string& text() const { return text_; }
  /// Cut to the character limit.
  void setText(std::string text);
  /// 0 for no limit; a negative limit is taken as 0. Lowering it cuts the text.
  int characterLimit() const { return characterLimit_; }
  void setCharacterLimit(int limit);
  bool isFocused() const { return focused_; }
  InputContentType contentType() const { return contentType_; }
  void setContentType(InputContentType type) { contentType_ = type; }
  /// What the field shows: its text, or one '*' per character for a password.
  std::string displayText() const;

  UiEvent<const std::string&>& onSubmit() { return onSubmit_; }

  /// Applies typed text as the focused field does (nothing when not focused).
  void type(std::string_view typed);

  template <class V>
  void fields(V& v) {
    Selectable::fields(v);
    v("text", text_);
    v("characterLimit", characterLimit_);
    v("contentType", contentType_);
  }

 protected:
  void onPointerClick() override;
  void onDeselect() override { focused_ = false; }
  void onDisable() override { focused_ = false; }

 private:
  std::string text_;
  int characterLimit_ = 0;
  InputContentType contentType_ = InputContentType::Standard;
  bool focused_ = false;
  UiEvent<const std::string&> onSubmit_;
};

}  // namespace plat
