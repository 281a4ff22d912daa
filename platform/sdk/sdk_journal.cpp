/*
 * Collects calls in one in-memory list and mirrors it to a file while writeToFile_ is on. An entry
 * passes through mask() before it is stored, and the file is written from stored entries, so both
 * hold the same text. A new secret masks the stored entries again and rewrites the file from them.
 */
#include "platform/sdk/sdk_journal.hpp"

#include <fstream>
#include <ios>
#include <utility>

#include "base/log.hpp"
#include "platform/core/time.hpp"
#include "platform/io/files.hpp"

namespace plat {

void SdkJournal::record(std::string_view sdk, std::string_view call, Json data) {
  // A bare 5 becomes {"value": 5}, because line() needs named members to merge.
  if (!data.is_object()) data = Json{{"value", std::move(data)}};
  mask(data);
  entries_.push_back({Time::frameCount(), std::string(sdk), std::string(call), std::move(data)});
  if (writeToFile_) append({entries_.back()}, false);
}

std::vector<SdkJournalEntry> SdkJournal::entriesOf(std::string_view sdk) {
  std::vector<SdkJournalEntry> out;
  for (const SdkJournalEntry& e : entries_)
    if (e.sdk == sdk) out.push_back(e);
  return out;
}

std::vector<std::string> SdkJournal::callsOf(std::string_view sdk) {
  std::vector<std::string> out;
  for (const SdkJournalEntry& e : entries_)
    if (e.sdk == sdk) out.push_back(e.call);
  return out;
}

void SdkJournal::addSecret(std::string_view value) {
  if (value.empty()) return;
  if (!secrets_.emplace(value).second) return;
  for (SdkJournalEntry& e : entries_) mask(e.data);
  // Lines already written may hold it.
  if (writeToFile_) append(entries_, true);
}

void SdkJournal::setWriteToFile(bool on) {
  writeToFile_ = on;
  // Truncating and writing the full list also brings in entries recorded while writing was off.
  if (on) append(entries_, true);
}

std::filesystem::path SdkJournal::filePath() { return Files::persistentDataPath() / fileName; }

void SdkJournal::resetForTests() {
  entries_.clear();
  secrets_.clear();
  writeToFile_ = false;
}

Json SdkJournal::line(const SdkJournalEntry& entry) {
  Json out{{"frame", entry.frame}, {"sdk", entry.sdk}, {"call", entry.call}};
  // Written after the three fixed members, so an entry member named "frame", "sdk" or "call"
  // replaces that one in the line.
  for (const auto& [key, value] : entry.data.items()) out[key] = value;
  return out;
}

void SdkJournal::append(const std::vector<SdkJournalEntry>& entries, bool truncate) {
  const std::filesystem::path path = filePath();
  try {
    Files::createDirectory(path.parent_path());
    std::ofstream out(path, truncate ? std::ios::trunc : std::ios::app);
    for (const SdkJournalEntry& e : entries) out << dumpCompact(line(e)) << '\n';
    out.flush();
    // A stream reports failure through its state by default; throwing sends it to the same handler
    // as a directory error.
    if (!out) throw std::ios_base::failure("the write failed");
  } catch (const std::exception& error) {
    base::Log::error("SdkJournal: cannot write " + path.string() + " (" + error.what() +
                     "); the journal stays in memory only");
    // Stops later entries from trying the file again and logging each time.
    writeToFile_ = false;
  }
}

void SdkJournal::mask(Json& value) {
  if (value.is_string()) {
    if (secrets_.contains(value.get_ref<const std::string&>())) value = std::string(redacted);
  } else if (value.is_structured()) {
    for (auto& element : value) mask(element);
  }
}

}  // namespace plat
