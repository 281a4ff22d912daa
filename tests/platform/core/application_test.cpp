#include <gtest/gtest.h>

#include "platform/core/application.hpp"
#include "platform/testkit/engine_test.hpp"

namespace plat {
namespace {

using ApplicationTest = testkit::EngineTest;

TEST_F(ApplicationTest, LanguageFromLocale) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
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
  Application::setSystemLanguage(SystemLanguage::German);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);
}

}  // namespace
}  // namespace plat
