#pragma once
// The device preference store: int, float and string values by key, kept in
// memory and written to one JSON file ("prefs.json") in the persistent data
// folder by save(). The file is read at the first access.
//
// A value has one type: a getter of another type than the stored one returns
// its default. A file that cannot be read as preferences is logged, renamed
// with the suffix ".corrupt" (".corrupt.1", ... when that name is taken, so
// nothing is lost) and replaced by defaults. What the JSON file cannot hold
// exactly (a non-finite float, a key or text that is not UTF-8) is logged and
// not stored.
//
// Main thread only.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace plat {

class Prefs {
 public:
  static int getInt(std::string_view key, int defaultValue = 0);
  static void setInt(std::string_view key, int value);
  static float getFloat(std::string_view key, float defaultValue = 0.0f);
  static void setFloat(std::string_view key, float value);
  static std::string getString(std::string_view key, std::string_view defaultValue = {});
  static void setString(std::string_view key, std::string_view value);

  static bool hasKey(std::string_view key);
  static void deleteKey(std::string_view key);
  static void deleteAll();

  /// Writes every value to the file atomically. On failure the error is
  /// logged, the values stay in memory and the file keeps its old content.
  static bool save();

  /// Whether the values are in memory (something read or wrote them since the
  /// start or the last reset), so that there may be something to save.
  static bool loaded() { return values_.has_value(); }

  /// The file of the store, in the current data folder.
  static std::filesystem::path filePath();

  /// Forgets the values in memory; the next access reads the file again.
  static void resetForTests();

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  static Values& values();
  static Values load();

  static inline std::optional<Values> values_;
};

}  // namespace plat
