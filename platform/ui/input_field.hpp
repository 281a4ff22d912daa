#pragma once
// A one-line text entry. A click focuses it (while interactable); while focused
// it takes the frame's typed text: characters are appended up to the character
// limit, '\b' removes the last character, and '\n' or '\r' submits: the field
// loses focus and the onSubmit listeners get its text. A press elsewhere, or
// disabling it, ends the focus. Characters are counted as UTF-8 code points.
// Listeners are run-time wiring: a clone starts without them.

#include <string>
#include <string_view>

#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace plat {

class InputField : public Selectable {
 public:
  InputField() = default;
  InputField(const InputField& other)
      : Selectable(other), text_(other.text_), characterLimit_(other.characterLimit_) {}

  const std::string& text() const { return text_; }
  /// Cut to the character limit.
  void setText(std::string text);
  /// 0 for no limit; a negative limit is taken as 0. Lowering it cuts the text.
  int characterLimit() const { return characterLimit_; }
  void setCharacterLimit(int limit);
  bool isFocused() const { return focused_; }

  UiEvent<const std::string&>& onSubmit() { return onSubmit_; }

  /// Applies typed text as the focused field does (nothing when not focused).
  void type(std::string_view typed);

  template <class V>
  void fields(V& v) {
    Selectable::fields(v);
    v("text", text_);
    v("characterLimit", characterLimit_);
  }

 protected:
  void onPointerClick() override;
  void onDeselect() override { focused_ = false; }
  void onDisable() override { focused_ = false; }

 private:
  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
  UiEvent<const std::string&> onSubmit_;
};

}  // namespace plat
