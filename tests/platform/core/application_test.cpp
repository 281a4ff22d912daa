/*
 * Checks the static settings of Application, its mapping from locale names to languages, and what
 * quit() does to the player loop and the saved preferences. Inside a frame, quit() lets the frame
 * finish, then the preferences are written and Player::run stops. Outside a frame it writes them
 * before it returns. The quit tests point the persistent data path at a temporary folder and read
 * the file back from there.
 */
#include <gtest/gtest.h>

#include "platform/core/application.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/player.hpp"
#include "platform/core/script.hpp"
#include "platform/core/time.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json.hpp"
#include "platform/io/prefs.hpp"
#include "platform/testkit/engine_test.hpp"
#include "tests/platform/io/temp_folder.hpp"

namespace plat {
namespace {

using ApplicationTest = testkit::EngineTest;

TEST_F(ApplicationTest, LanguageFromLocale) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // The language part decides, except for Chinese, where the region picks the script: CN is
  // simplified, TW and HK are traditional, and no region gives plain Chinese. A well-formed locale
  // outside the mapping, such as pt_BR, is Unknown.
  const Case cases[] = {
      {"fr_FR.UTF-8", SystemLanguage::French},
      {"de_DE", SystemLanguage::German},
      {"ja_JP.UTF-8", SystemLanguage::Japanese},
      {"ru", SystemLanguage::Russian},
      {"es_MX.UTF-8", SystemLanguage::Spanish},
      {"tr_TR", SystemLanguage::Turkish},
      {"en_US.UTF-8", SystemLanguage::English},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},
      {"C", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"pt_BR.UTF-8", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(Application::languageFromLocale(c.locale), c.language) << c.locale;
}

TEST_F(ApplicationTest, SettingsAndFacts) {
  EXPECT_EQ(Application::targetFrameRate(), -1);
  Application::setTargetFrameRate(60);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_FALSE(Application::isEditor());
  EXPECT_FALSE(Application::isMobilePlatform());
  EXPECT_NE(Application::platform(), RuntimePlatform::Android);
  // A language set by hand is the one read back, whatever the locale of the machine running the
  // test.
  Application::setSystemLanguage(SystemLanguage::German);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);
}

// Quits from its update, then changes a preference in the same frame.
class Quitter : public Script {
 protected:
  void update() override {
    Prefs::setInt("frame", Time::frameCount());
    Application::quit();
    // Set after quit(), so it reaches the file because saving waits for the end of the frame.
    Prefs::setString("late", "same frame");
  }
};

class ApplicationQuitTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Files::setPersistentDataPath(data.path());
  }
  // The saved preferences, or null when there is no file.
  Json saved() const {
    const auto text = Files::readAllText(Prefs::filePath());
    return text ? parseJson(*text).value : Json();
  }

  // The test framework builds a new fixture for each test, so this folder object is not shared
  // between them.
  testing::TempFolder data;
};

TEST_F(ApplicationQuitTest, QuitEndsTheFrameThenSavesThePreferencesOnceAndStopsTheLoop) {
  GameObject::create("Quit").addComponent<Quitter>();
  // Ten frames are allowed, but the quit in the first one ends the loop; the result is the number
  // of frames run.
  EXPECT_EQ(Player::run(10), 1);
  EXPECT_TRUE(Application::isQuitting());
  EXPECT_EQ(saved(), (Json{{"frame", 1}, {"late", "same frame"}}));

  EXPECT_EQ(Player::run(10), 0) << "no frames after the quit";
  Prefs::setInt("after", 1);
  Application::quit();
  Player::frame();
  EXPECT_FALSE(saved().contains("after")) << "the preferences are saved once";
}

TEST_F(ApplicationQuitTest, QuitOutsideAFrameSavesAtOnceAndOnlyPreferencesInUse) {
  Application::quit();
  EXPECT_TRUE(saved().is_null()) << "preferences never used: no file is written";

  // Clears the quit state. Preferences are saved once per quit, so without this the second quit()
  // would write nothing.
  Application::resetForTests();
  Prefs::setString("name", "kept");
  Application::quit();
  EXPECT_EQ(saved(), (Json{{"name", "kept"}}));
}

}  // namespace
}  // namespace plat
