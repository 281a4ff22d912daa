/*
 * Checks the text field from simulated input to submitted text. InputDriver queues taps and
 * characters, and the UiEventSystem created in SetUp hands them on when a frame runs, so each
 * input is followed by a frame before anything is checked. A tap inside the field gives it focus,
 * typed text then edits it, and a line break submits it and ends the focus.
 */
#include "platform/ui/input_field.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/instantiate.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "ui_test.hpp"

namespace plat {
namespace {

class InputFieldTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject::create("EventSystem").addComponent<UiEventSystem>();
    Canvas& c = canvas("Console");
    // Covers x 100 to 700 and y 100 to 180, so taps at (200, 120) hit the field and (900, 900)
    // misses it.
    RectTransform& rect = element(c, "Command", {100, 100, 600, 80});
    rect.gameObject().addComponent<Image>();
    field = &rect.gameObject().addComponent<InputField>();
    // Gathers each submission, so a test can check the number as well as the text.
    field->onSubmit().addListener([this](const std::string& text) { submitted.push_back(text); });
  }
  static void type(const std::string& text) {
    InputDriver::typeText(text);
    frames(1);
  }

  InputField* field = nullptr;
  std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, AClickFocusesItAndEnterSubmits) {
  // Without focus the characters are dropped, not kept for the later click.
  type("ignored");
  EXPECT_EQ(field->text(), "");

  InputDriver::tap({200, 120});
  frames(1);
  EXPECT_TRUE(field->isFocused());
  type("level 5");
  // Handled in order within one frame: the backspace removes the 5, the 4 follows, and the line
  // break submits "level 4".
  type("\b4\n");
  EXPECT_EQ(field->text(), "level 4");
  EXPECT_EQ(submitted, (std::vector<std::string>{"level 4"}));
  EXPECT_FALSE(field->isFocused());
  type("x");
  EXPECT_EQ(field->text(), "level 4");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheFocus) {
  InputDriver::tap({200, 120});
  frames(1);
  InputDriver::tap({900, 900});
  frames(1);
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCodePoints) {
  field->setCharacterLimit(4);
  field->setText("abcdef");
  EXPECT_EQ(field->text(), "abcd");

  field->setText("");
  InputDriver::tap({200, 120});
  frames(1);
  // The limit of 4 drops the "!", although the text kept is already six bytes long.
  type("\xC3\xA9t\xC3\xA9 !");  // "été !": five characters, seven bytes
  EXPECT_EQ(field->text(), "\xC3\xA9t\xC3\xA9 ");
  // A backspace removes a whole character: the space, then both bytes of the last é.
  type("\b\b");
  EXPECT_EQ(field->text(), "\xC3\xA9t");

  field->setCharacterLimit(2);
  EXPECT_EQ(field->text(), "\xC3\xA9t");
  // Lowering the limit cuts text already present, again between characters; the limit of 2 above
  // just fitted.
  field->setCharacterLimit(1);
  EXPECT_EQ(field->text(), "\xC3\xA9");
  // A negative limit is stored as 0.
  field->setCharacterLimit(-3);
  EXPECT_EQ(field->characterLimit(), 0);
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
  field->setInteractable(false);
  InputDriver::tap({200, 120});
  frames(1);
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, APasswordFieldShowsStarsAndKeepsWhatWasTyped) {
  EXPECT_EQ(field->displayText(), "");
  InputDriver::tap({200, 120});
  frames(1);
  type("s\xC3\xA9cret 1");  // seven characters, eight bytes
  EXPECT_EQ(field->displayText(), "s\xC3\xA9cret 1") << "a standard field shows its text";

  field->setContentType(InputContentType::Password);
  // One star per character, not per byte: seven for eight bytes.
  EXPECT_EQ(field->displayText(), "*******");
  EXPECT_EQ(field->text(), "s\xC3\xA9cret 1");
  // Editing works on the real text behind the stars, so the backspace removes the 1 and leaves six
  // characters.
  type("\b\n");
  EXPECT_EQ(submitted, (std::vector<std::string>{"s\xC3\xA9cret "})) << "the real text is submitted";

  const InputField& copy = instantiate(*field);
  EXPECT_EQ(copy.contentType(), InputContentType::Password) << "a clone stays masked";
  EXPECT_EQ(copy.displayText(), "******");
  field->setContentType(InputContentType::Standard);
  EXPECT_EQ(field->displayText(), "s\xC3\xA9cret ");
}

}  // namespace
}  // namespace plat
