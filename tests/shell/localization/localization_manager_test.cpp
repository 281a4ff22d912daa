/*
 * Checks how a language code is chosen and how a text is found in the tab-separated translation
 * table. A lookup goes from the stored or system language to the column of that code, then to the
 * row of the id, and last fills in the parameters; the tests cover what happens when the language,
 * the id, a cell or the table itself is missing or faulty. The manager reads the table once and
 * keeps it, so a test writes the table before its first lookup, and the loop over several tables
 * resets the manager in between.
 */
#include "shell/localization/localization_manager.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::Localization::test {
namespace {

using Scripts::test::ShellTest;

class LocalizationManagerTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    plat::Application::setSystemLanguage(plat::SystemLanguage::English);
  }

  void writeTable(const std::string& tsv) const { writeAsset("resources/Translations.tsv", tsv); }

  // Counted by level, so an unexpected extra message fails a test whatever its wording.
  int warnings() { return logged(base::LogLevel::Warning); }
  int errors() { return logged(base::LogLevel::Error); }
};

TEST_F(LocalizationManagerTest, TheSystemLanguageGivesTheCodeUntilOneIsStored) {
  using plat::SystemLanguage;
  struct Case {
    SystemLanguage language;
    std::string_view code;
  };
  const Case cases[] = {
      {SystemLanguage::Chinese, "zh-CN"},
      {SystemLanguage::ChineseSimplified, "zh-CN"},
      {SystemLanguage::ChineseTraditional, "zh-TW"},
      {SystemLanguage::French, "fr"},
      {SystemLanguage::German, "de"},
      {SystemLanguage::Japanese, "ja"},
      {SystemLanguage::Russian, "ru"},
      {SystemLanguage::Spanish, "es"},
      {SystemLanguage::Turkish, "tr"},
      {SystemLanguage::English, "en"},
      {SystemLanguage::Unknown, "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code));
    plat::Application::setSystemLanguage(c.language);
    EXPECT_EQ(LocalizationManager::LanguageCode(), c.code);
  }
  plat::Application::setSystemLanguage(plat::Application::languageFromLocale("sv_SE.UTF-8"));
  EXPECT_EQ(LocalizationManager::LanguageCode(), "en") << "Swedish is not one of the table's languages";
  EXPECT_FALSE(plat::Prefs::hasKey("language_code")) << "the system's code is not stored";

  LocalizationManager::SetLanguageCode("tr");
  // The system language changes after the code is stored, so getting "tr" shows that the stored
  // code wins.
  plat::Application::setSystemLanguage(SystemLanguage::German);
  EXPECT_EQ(LocalizationManager::LanguageCode(), "tr");
  EXPECT_TRUE(savedPreference("language_code").is_null()) << "setting the code does not save the preferences";
}

TEST_F(LocalizationManagerTest, CellsAreTrimmedAndHyphensBreakLines) {
  // Mixes line ends, padding, an empty cell, a row that stops early and an empty last row.
  // Trimming happens at the ends of a cell, and a hyphen inside it becomes a line break: "
  // Hello-World " is read as Hello, a new line, World.
  writeTable(
      "id\t en \tfr\r\n"
      " WELCOME \t  Hello-World \tBonjour le-monde\r\n"
      "EMPTY\t\tvide\n"
      "SHORT\tonly english\n"
      "\n");
  plat::Application::setSystemLanguage(plat::SystemLanguage::English);
  EXPECT_EQ(LocalizationManager::GetText("WELCOME"), "Hello\nWorld");
  // The default is for an absent id; here the cell exists, so it is not used.
  EXPECT_EQ(LocalizationManager::GetText("EMPTY", {}, "default"), "") << "an empty cell is an empty text";
  EXPECT_EQ(LocalizationManager::GetText("SHORT"), "only english");

  LocalizationManager::SetLanguageCode("fr");
  EXPECT_EQ(LocalizationManager::GetText("WELCOME"), "Bonjour le\nmonde");
  EXPECT_EQ(LocalizationManager::GetText("EMPTY"), "vide");
  EXPECT_EQ(LocalizationManager::GetText("SHORT", {}, "default"), "default")
      << "a short row leaves the languages to its right without the id";
  EXPECT_FALSE(LocalizationManager::HasText("SHORT"));
  EXPECT_TRUE(LocalizationManager::HasText("EMPTY"));
  EXPECT_EQ(LocalizationManager::LookUpTable->size(), 2u);
  EXPECT_EQ(LocalizationManager::LookUpTable->at("en").size(), 3u) << "the empty last row adds nothing";
  EXPECT_EQ(warnings(), 0);
}

TEST_F(LocalizationManagerTest, MissingIdsShowTheDefaultOrAMarker) {
  writeTable("id\ten\nYES\tYes\n");
  EXPECT_EQ(LocalizationManager::GetText("NOPE"), "[W]NOPE");
  EXPECT_EQ(LocalizationManager::GetText("NOPE", {}, "No"), "No");
  EXPECT_EQ(LocalizationManager::GetText("YES", {}, "No"), "Yes");
  // Three lookups, two of them for an unknown id, share one load.
  EXPECT_EQ(log().count("Localization Manager is Loading"), 1) << "the table is read once";
}

TEST_F(LocalizationManagerTest, ParametersFillThePlaceholdersInOrderAndLiterally) {
  writeTable(
      "id\ten\n"
      "PROGRESS\t%s of %s done\n"
      "PLAIN\tno placeholder\n");
  struct Case {
    const char* name;
    std::string_view id;
    std::vector<std::string> parameters;
    std::string expected;
  };
  // Parameters are applied one after another, each to the first placeholder in the text as it then
  // stands. With "%s!", "a", "b" the text goes from "%s! of %s done" to "a! of %s done" to "a! of
  // b done". "$1" and "$&" have a meaning in regex replacement strings, which must not apply here.
  const Case cases[] = {
      {"two parameters", "PROGRESS", {"3", "10"}, "3 of 10 done"},
      {"one parameter leaves the second placeholder", "PROGRESS", {"3"}, "3 of %s done"},
      {"surplus parameters are dropped", "PLAIN", {"x"}, "no placeholder"},
      {"a parameter's own placeholder takes the next parameter",
       "PROGRESS",
       {"%s!", "a", "b"},
       "a! of b done"},
      {"replacement tokens are plain text", "PROGRESS", {"$1", "$&"}, "$1 of $& done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LocalizationManager::GetText(c.id, c.parameters), c.expected);
  }
}

TEST_F(LocalizationManagerTest, AMissingLanguageFallsBackToEnglishOnceAndForGood) {
  writeTable("id\ten\tfr\nHELLO\tHello\tBonjour\n");
  LocalizationManager::SetLanguageCode("it");
  EXPECT_FALSE(LocalizationManager::HasText("HELLO")) << "HasText does not fall back";
  EXPECT_EQ(LocalizationManager::LanguageCode(), "it");

  // This lookup finds no "it" column, switches the stored code to "en" and saves it, which is why
  // the code read afterwards differs from the one set above.
  EXPECT_EQ(LocalizationManager::GetText("HELLO"), "Hello");
  EXPECT_EQ(log().count("Missing Language Code: False it"), 1);
  EXPECT_EQ(LocalizationManager::LanguageCode(), "en");
  EXPECT_EQ(savedPreference("language_code"), "en") << "the fallback is saved at once";

  EXPECT_EQ(LocalizationManager::GetText("HELLO"), "Hello");
  EXPECT_EQ(warnings(), 1) << "later lookups use English without warnings";
}

TEST_F(LocalizationManagerTest, AFaultyTableLoadsWhatItCanAndSaysWhy) {
  // Three faults: a second "en" column, a second row for "A", and a row "C" with five cells under
  // a header of four. Each costs one warning, and the earlier entry is the one kept.
  writeTable(
      "id\ten\tfr\ten\n"
      "A\tfirst A\tpremier A\tsecond English A\n"
      "B\tB\tB fr\n"
      "A\tsecond A\tsecond A fr\n"
      "C\tC\tC fr\tC en again\tsurplus\n");
  EXPECT_EQ(LocalizationManager::GetText("A"), "first A") << "the first row of an id wins";
  EXPECT_EQ(LocalizationManager::GetText("C"), "C") << "the first column of a language wins";
  EXPECT_EQ(LocalizationManager::GetText("B"), "B") << "rows after the faults are read";
  LocalizationManager::SetLanguageCode("fr");
  EXPECT_EQ(LocalizationManager::GetText("A"), "premier A");
  EXPECT_EQ(LocalizationManager::GetText("C"), "C fr");
  EXPECT_TRUE(log().contains("the language \"en\" is named again"));
  EXPECT_TRUE(log().contains("the id \"A\" is repeated"));
  EXPECT_TRUE(log().contains("\"C\" has more cells than the header"));
  EXPECT_EQ(warnings(), 3);
  EXPECT_EQ(errors(), 0);
}

TEST_F(LocalizationManagerTest, WithoutEnglishOrATableLookupsGiveTheirDefaults) {
  struct Case {
    const char* name;
    const char* table;  // null: no resource
  };
  for (const Case c : {Case{"no English column", "id\tfr\nHELLO\tBonjour\n"}, Case{"no table", nullptr}}) {
    SCOPED_TRACE(c.name);
    // The fallback of the previous case has stored "en", so the preferences are cleared along with
    // the manager's table. The log is emptied after that, so that its counts belong to this case.
    plat::Prefs::deleteAll();
    LocalizationManager::ResetForTests();
    std::filesystem::remove(assets.path() / "resources/Translations.tsv");
    if (c.table != nullptr) writeTable(c.table);
    log().clear();
    LocalizationManager::SetLanguageCode("de");
    // This lookup finds neither "de" nor English and makes the fallback; the next one already runs
    // with "en" and stays quiet.
    EXPECT_EQ(LocalizationManager::GetText("HELLO"), "[W]HELLO");
    EXPECT_EQ(LocalizationManager::GetText("HELLO", {}, "Hi"), "Hi");
    EXPECT_EQ(LocalizationManager::LanguageCode(), "en");
    EXPECT_EQ(errors(), 1) << "the load says what is missing";
    EXPECT_EQ(warnings(), 1) << "one fallback warning, not one per lookup";
  }
  LocalizationManager::SetLanguageCode("fr");
  EXPECT_FALSE(LocalizationManager::HasText("HELLO"));
}

TEST_F(LocalizationManagerTest, TheShippedTableIsCompleteInEveryLanguage) {
  // Uses the real assets in the source tree in place of the ones the fixture writes.
  plat::AssetFolder::setPath(std::filesystem::path(NUV_SOURCE_DIR) / "assets");
  LocalizationManager::Load();
  ASSERT_TRUE(LocalizationManager::LookUpTable);
  const auto& table = *LocalizationManager::LookUpTable;
  const std::set<std::string> codes = {"en", "fr", "ja", "zh-CN", "zh-TW", "de", "es", "ru", "tr"};
  std::set<std::string> found;
  for (const auto& [code, texts] : table) found.insert(code);
  EXPECT_EQ(found, codes);
  const auto& english = table.at("en");
  EXPECT_GE(english.size(), 10u);
  for (const auto& [code, texts] : table) {
    SCOPED_TRACE(code);
    // Equal sizes plus the containment check below mean that both languages have the same ids.
    EXPECT_EQ(texts.size(), english.size());
    for (const auto& [id, text] : english) {
      ASSERT_TRUE(texts.contains(id)) << id;
      EXPECT_FALSE(texts.at(id).empty()) << id;
      EXPECT_EQ(texts.at(id).find('\n'), std::string::npos) << id << ": a hyphen became a line break";
    }
  }
  EXPECT_EQ(warnings() + errors(), 0);
}

}  // namespace
}  // namespace TheGame::Scripts::Localization::test
