/*
 * Checks the developer console from locked start to removal. Instance opens the window from its
 * shipped prefab; while it is locked, a sent line is taken as a password, and afterwards as a
 * command. The login is a saved preference, so it outlasts the window. Most tests call the button
 * handlers directly through send, and one taps the real buttons on a screen where one layout unit
 * is one pixel.
 */
#include "shell/devwindow/dev_window.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/destroy.hpp"
#include "platform/input/input_driver.hpp"
#include "platform/input/screen.hpp"
#include "platform/text/md5.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"
#include "shell/tools/login_password.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::DevWindow::test {
namespace {

using Scripts::test::ShellTest;

constexpr const char* kPassword = "Demolish!";

class DevWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    plat::Screen::setSize(1080, 1920);  // the template's reference: one unit is one pixel
    copyShippedAsset("resources/DevWindow.prefab.json");
    writeLevels(8);
    // The console compares digests, so the tests register the MD5 of their own password instead of
    // relying on the one a build sets.
    LoginPassword::SetDigestForTests(plat::md5UpperHex(kPassword));
  }

  static DevWindow& open() {
    DevWindow* window = DevWindow::Instance();
    // It throws because gtest's fatal assertions work only in functions returning void, and this
    // one has to return a reference.
    if (window == nullptr) throw std::runtime_error("no console");
    return *window;
  }
  /// Types a line into the field and sends it, as the send button does.
  static std::string send(DevWindow& window, const std::string& line) {
    // Clearing first means that the returned output belongs to this line alone.
    window.OnClearButtonClicked();
    window.commandField->setText(line);
    window.OnSendButtonClicked();
    return window.outputText->text();
  }
  static DevWindow& unlocked() {
    // The login is set before the window opens, because the window decides at opening whether it
    // starts locked.
    DevWindow::SetLoggedIn(true);
    return open();
  }
};

TEST_F(DevWindowTest, TheShippedWindowOpensLockedAndMasked) {
  DevWindow& window = open();
  EXPECT_TRUE(window.sendButton);
  EXPECT_TRUE(window.clearButton);
  EXPECT_TRUE(window.closeButton);
  ASSERT_TRUE(window.commandField);
  ASSERT_TRUE(window.outputText);
  EXPECT_FALSE(window.login);
  EXPECT_EQ(window.outputText->text(), "Enter password\n");
  EXPECT_EQ(window.commandField->contentType(), plat::InputContentType::Password);
  EXPECT_TRUE(DevWindow::DevWindowActive);
  EXPECT_EQ(DevWindow::Instance(), &window) << "one console at a time";
  EXPECT_EQ(logged(base::LogLevel::Error), 0);

  plat::destroy(window.gameObject());
  frames(1);
  EXPECT_FALSE(DevWindow::DevWindowActive);
}

TEST_F(DevWindowTest, OnlyThePasswordUnlocksAndTheDeviceStaysUnlocked) {
  DevWindow& window = open();
  struct Case {
    std::string typed;
    bool unlocks;
  };
  // The unlocking case has to stay last: the login persists, so a line sent after it would run as
  // a command. Splitting at spaces makes the first token of the last entry exactly the password.
  const Case cases[] = {
      {"", false},
      {"demolish!", false},                          // letter case counts
      {" Demolish!", false},                         // a leading space makes an empty first token
      {std::string(kPassword) + " and more", true},  // only the first token is hashed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string output = send(window, c.typed);
    EXPECT_EQ(window.commandField->text(), "") << "the field is cleared";
    EXPECT_EQ(output, c.unlocks ? "Welcome\n" : "Wrong Password\n");
    EXPECT_EQ(window.login, c.unlocks);
    EXPECT_EQ(DevWindow::LoggedIn(), c.unlocks);
  }
  EXPECT_EQ(savedPreference("nuvak_login"), 1) << "saved at once";
  EXPECT_EQ(window.commandField->contentType(), plat::InputContentType::Standard) << "commands show as typed";
  EXPECT_FALSE(log().contains(kPassword));
  // Leaving out the first letter covers both spellings typed above, so a wrong attempt must not
  // reach the log either.
  EXPECT_FALSE(log().contains("emolish"));

  plat::destroy(window.gameObject());
  frames(1);
  EXPECT_EQ(open().outputText->text(), "Logged In\n") << "a new console opens unlocked";
}

TEST_F(DevWindowTest, ABuildWithoutAPasswordStaysLocked) {
  LoginPassword::SetDigestForTests("");
  DevWindow& window = open();
  for (const char* typed : {"", "anything"}) EXPECT_EQ(send(window, typed), "Wrong Password\n");
  EXPECT_FALSE(DevWindow::LoggedIn());
  // Two attempts were made, yet the message is logged once.
  EXPECT_EQ(log().count("sets no tools password"), 1);
}

TEST_F(DevWindowTest, CommandsAreLowerCasedAndUnknownOnesShowTheHelp) {
  DevWindow& window = unlocked();
  const std::string help =
      "--Help--\n"
      "reset - resets the user data\n"
      "data - shows player data\n"
      "level <levelNo> - opens spesified level\n";
  // The empty line and the one with leading spaces both have an empty first token, and level5 is a
  // single token that matches no command. All of them end at the help text.
  for (const char* line : {"help", "HELP", "", "jump", "level5", "  data"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(send(window, line), help);
  }

  // An unusual balance makes it possible to see that the dump holds real player data before it is
  // compared with the console's output.
  PlayerData::SetCurrency(77);
  PlayerData::Save();
  const std::string dump = PlayerData::Dump();
  ASSERT_NE(dump.find("77"), std::string::npos);
  EXPECT_EQ(send(window, "Data"), dump + "\n");

  EXPECT_EQ(send(window, "reset"), "reset data\n");
  EXPECT_EQ(PlayerData::Currency(), 0);
  // Dropping the state held in memory makes the next read come from storage, which shows that
  // reset cleared more than the running values.
  PlayerData::ResetForTests();
  EXPECT_EQ(PlayerData::Currency(), 0) << "the saved data is gone too";
}

TEST_F(DevWindowTest, LevelOpensANumberedLevelAndExplainsItselfOtherwise) {
  DevWindow& window = unlocked();
  // The second token has to be a whole number above 0. Two spaces put an empty token in second
  // place, so the 5 there is not seen, and 5x fails for its trailing letter.
  for (const char* line : {"level", "level five", "level 0", "level -2", "level 5x", "level  5"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(send(window, line), "level <levelNo> - opens spesified level\n");
  }
  EXPECT_TRUE(requestedScenes().empty()) << "nothing is loaded";
  EXPECT_EQ(CustomSceneManager::CurrentLevel(), -1);

  send(window, "LEVEL 5");
  EXPECT_EQ(CustomSceneManager::CurrentLevel(), 5);
  EXPECT_EQ(requestedScenes(), std::vector<std::string>{"L5"});
}

TEST_F(DevWindowTest, TheButtonsSendClearAndClose) {
  DevWindow& window = unlocked();
  // The field's centre is at (540, 614.4), the buttons' at x 210, 540 and 870, y 422.4.
  plat::InputDriver::tap({540, 614});
  // Each input gets a frame to be processed before the next: the tap focuses the field, and only
  // then can typed text land in it.
  frames(1);
  plat::InputDriver::typeText("help");
  frames(1);
  plat::InputDriver::tap({210, 422});
  frames(1);
  EXPECT_NE(window.outputText->text().find("--Help--"), std::string::npos);
  EXPECT_EQ(window.commandField->text(), "");

  plat::InputDriver::tap({540, 422});
  frames(1);
  EXPECT_EQ(window.outputText->text(), "");

  plat::InputDriver::tap({870, 422});
  frames(2);
  // InstanceExists is asked because Instance would open a new console where none is left.
  EXPECT_FALSE(DevWindow::InstanceExists());
  EXPECT_FALSE(DevWindow::DevWindowActive);
}

TEST_F(DevWindowTest, TheConsoleGoesWithItsScene) {
  writeAsset("scenes/Other.scene.json", "[]");
  open();
  ASSERT_TRUE(plat::SceneManager::loadScene("Other"));
  frames(1);
  EXPECT_FALSE(DevWindow::InstanceExists());
}

}  // namespace
}  // namespace TheGame::Scripts::DevWindow::test
