#pragma once
// The ordered record of everything the SDK stand-ins received and reported,
// kept in memory for tests and, when asked, written as JSON lines to
// "events.jsonl" in the persistent data folder, one object per entry:
//   {"frame": 12, "sdk": "publisher", "call": "levelCompleted", "level": 3, ...}
//
// Credentials a stand-in receives (SDK keys, ad-unit ids, tokens) are added as
// secrets: every string value equal to one is stored as "<redacted>", in memory
// and on disk alike, so the journal never holds them.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/io/json.hpp"

namespace plat {

struct SdkJournalEntry {
  int frame;
  std::string sdk;
  std::string call;
  /// The entry's own members (an object).
  Json data;
};

class SdkJournal {
 public:
  static constexpr std::string_view fileName = "events.jsonl";
  static constexpr std::string_view redacted = "<redacted>";

  /// Appends an entry; `data` must be an object (anything else is stored under "value").
  static void record(std::string_view sdk, std::string_view call, Json data = Json::object());

  static const std::vector<SdkJournalEntry>& entries() { return entries_; }
  /// The entries of one SDK, in order.
  static std::vector<SdkJournalEntry> entriesOf(std::string_view sdk);
  /// The calls of one SDK, in order ("init", "showInterstitial", ...).
  static std::vector<std::string> callsOf(std::string_view sdk);

  /// A value that must never be stored (an empty one is ignored); entries and
  /// file lines that already hold it are redacted too.
  static void addSecret(std::string_view value);

  /// On: the file is rewritten with every entry so far, and each later entry is
  /// appended at once. A write that fails is logged once and the file dropped;
  /// the entries stay in memory.
  static void setWriteToFile(bool on);
  static bool writesToFile() { return writeToFile_; }
  static std::filesystem::path filePath();

  static void resetForTests();

 private:
  static Json line(const SdkJournalEntry& entry);
  static void append(const std::vector<SdkJournalEntry>& entries, bool truncate);
  static void mask(Json& value);

  static inline std::vector<SdkJournalEntry> entries_;
  static inline std::unordered_set<std::string> secrets_;
  static inline bool writeToFile_ = false;
};

}  // namespace plat
