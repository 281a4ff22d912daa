/*
 * Checks the journal in which the local SDKs record their calls, in memory and, once asked, in a
 * file with one JSON object per line. record() stamps an entry with the current frame and masks
 * known secrets; setWriteToFile(true) writes out what is already held and then keeps the file up
 * to date. Secrets added later also change earlier entries, in both places.
 */
#include "platform/sdk/sdk_journal.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/io/files.hpp"
#include "tests/platform/sdk/sdk_test.hpp"

namespace plat::test {
namespace {

using SdkJournalTest = SdkTest;

// Reads the journal file back, one parsed object per line. A file that does not exist gives an
// empty list, which is how a test sees that nothing was written.
std::vector<Json> FileLines() {
  std::vector<Json> out;
  const auto text = Files::readAllText(SdkJournal::filePath());
  if (!text) return out;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) out.push_back(parseJson(line).value);
  return out;
}

TEST_F(SdkJournalTest, EntriesKeepTheirOrderAndFrame) {
  SdkJournal::record("ads", "init");
  frames(2);
  SdkJournal::record("publisher", "levelStarted", Json{{"level", 3}});
  SdkJournal::record("ads", "showBanner");
  EXPECT_EQ(SdkJournal::callsOf("ads"), (std::vector<std::string>{"init", "showBanner"}));
  const auto publisher = SdkJournal::entriesOf("publisher");
  ASSERT_EQ(publisher.size(), 1u);
  EXPECT_EQ(publisher[0].data["level"], 3);
  // Two frames ran between the first record and this one, so the stamps are 0 and 2.
  EXPECT_EQ(publisher[0].frame, 2);
  EXPECT_EQ(SdkJournal::entries()[0].frame, 0);
}

TEST_F(SdkJournalTest, TheFileHoldsEveryEntryOnceAsked) {
  SdkJournal::record("ads", "init", Json{{"debug", false}});
  EXPECT_TRUE(FileLines().empty()) << "no file unless asked";
  // Also writes the entry recorded before the call, so the file starts with "init".
  SdkJournal::setWriteToFile(true);
  SdkJournal::record("haptics", "play", Json{{"type", "light"}});
  const std::vector<Json> lines = FileLines();
  ASSERT_EQ(lines.size(), 2u);
  // The call's data sits beside frame, sdk and call in one flat object, not under a key of its
  // own.
  EXPECT_EQ(lines[0], (Json{{"frame", 0}, {"sdk", "ads"}, {"call", "init"}, {"debug", false}}));
  EXPECT_EQ(lines[1]["type"], "light");
  SdkJournal::setWriteToFile(true);
  EXPECT_EQ(FileLines().size(), 2u) << "rewritten, not appended twice";
}

TEST_F(SdkJournalTest, SecretsNeverReachMemoryOrFile) {
  SdkJournal::setWriteToFile(true);
  SdkJournal::record("ads", "before", Json{{"id", "unit-123"}});
  // Added after the id was recorded and written in clear, so the checks below cover the entry
  // already held as well as new ones.
  SdkJournal::addSecret("unit-123");
  SdkJournal::addSecret("");
  SdkJournal::record(
      "mobileAnalytics", "logEvent",
      Json{{"parameters", {{"ad_unit_name", "unit-123"}, {"empty", ""}}}, {"list", {"unit-123"}}});
  EXPECT_EQ(SdkJournal::entries()[0].data["id"], "<redacted>") << "also what was recorded before";
  EXPECT_EQ(SdkJournal::entries()[1].data["parameters"]["ad_unit_name"], "<redacted>");
  EXPECT_EQ(SdkJournal::entries()[1].data["parameters"]["empty"], "");
  EXPECT_EQ(SdkJournal::entries()[1].data["list"][0], "<redacted>");
  // The first entry reached the file before the secret was known; finding no trace of it shows
  // that the file was rewritten too.
  const auto text = Files::readAllText(SdkJournal::filePath());
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find("unit-123"), std::string::npos) << *text;
}

TEST_F(SdkJournalTest, AFileThatCannotBeWrittenLeavesTheJournalInMemory) {
  // A folder at the journal's own path makes opening it as a file fail.
  std::filesystem::create_directories(SdkJournal::filePath());
  SdkJournal::setWriteToFile(true);
  SdkJournal::record("ads", "init");
  SdkJournal::record("ads", "started");
  // The first failure turns file writing off, so two more records add no second message.
  EXPECT_EQ(log().count("SdkJournal: cannot write"), 1);
  EXPECT_FALSE(SdkJournal::writesToFile());
  EXPECT_EQ(SdkJournal::entries().size(), 2u);
}

}  // namespace
}  // namespace plat::test
