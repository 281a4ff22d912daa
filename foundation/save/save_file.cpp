/*
 * Keeps a store of typed maps as JSON in a folder of its own, spread over numbered files so that
 * earlier saves remain as backups. Save moves to the next number, turns the store into JSON and
 * writes it with a time stamp later than its neighbours'. Load goes through the files from the
 * newest to the oldest and takes the first that reads, parses and passes the strict type checks;
 * if none does, it returns an empty store. VisitMaps names the maps for both directions, so
 * writing and reading cannot drift apart.
 */
#include "foundation/save/save_file.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "base/log.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json.hpp"

namespace NuvakLib::DataManagement {

namespace {

namespace fs = std::filesystem;
namespace DS = Nuvak::NuvakLib::DataStructures;
using plat::Json;

// A file whose text is JSON but not a save file.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The fourteen maps in file order; the single declaration behind writing and reading.
template <class Store, class Visitor>
void VisitMaps(Store& s, Visitor&& visit) {
  // These names are the keys in the file. Parse skips a key it does not find, so renaming one here
  // makes existing files load with that map empty and no error.
  visit("stringStringSerializedDic", s.stringStringSerializedDic);
  visit("stringIntSerializedDic", s.stringIntSerializedDic);
  visit("stringFloatSerializedDic", s.stringFloatSerializedDic);
  visit("stringBoolSerializedDic", s.stringBoolSerializedDic);
  visit("stringLongSerializedDic", s.stringLongSerializedDic);
  visit("stringStringListSerializedDic", s.stringStringListSerializedDic);
  visit("stringIntListSerializedDic", s.stringIntListSerializedDic);
  visit("stringFloatListSerializedDic", s.stringFloatListSerializedDic);
  visit("stringLongListSerializedDic", s.stringLongListSerializedDic);
  visit("stringBoolListSerializedDic", s.stringBoolListSerializedDic);
  visit("stringToStringStringSerializedDic", s.stringToStringStringSerializedDic);
  visit("stringToStringIntSerializedDic", s.stringToStringIntSerializedDic);
  visit("stringToStringFloatSerializedDic", s.stringToStringFloatSerializedDic);
  visit("stringToStringBoolSerializedDic", s.stringToStringBoolSerializedDic);
}

// Writing. A float goes out as the double of the same value, which the reader
// turns back into the identical float; a non-finite one is written as null.

Json ToJson(const std::string& v) { return v; }
Json ToJson(std::int32_t v) { return v; }
Json ToJson(std::int64_t v) { return v; }
// JSON has no notation for infinity or NaN. Both become null and read back as NaN, so an infinity
// does not survive a save.
Json ToJson(float v) { return std::isfinite(v) ? Json(static_cast<double>(v)) : Json(nullptr); }
Json ToJson(bool v) { return v; }

template <class T>
Json ToJson(const DS::SerializedList<T>& list) {
  Json values = Json::array();
  // The cast makes sure that the overload for T is chosen, whatever type the list's element access
  // returns.
  for (std::size_t i = 0; i < list.size(); ++i) values.push_back(ToJson(static_cast<T>(list[i])));
  Json object = Json::object();
  object["values"] = std::move(values);
  return object;
}

// Keys and values go into two parallel arrays matched by position: a = 1 and b = 2 become keys
// ["a", "b"] and values [1, 2]. A value that is itself a list or dictionary is converted by the
// same overload set.
template <class K, class V>
Json ToJson(const DS::SerializedDictionary<K, V>& dic) {
  Json keys = Json::array();
  Json values = Json::array();
  for (const auto& [key, value] : dic) {
    keys.push_back(ToJson(key));
    values.push_back(ToJson(value));
  }
  Json object = Json::object();
  object["keys"] = std::move(keys);
  object["values"] = std::move(values);
  return object;
}

// backupNumber is not written; Load takes it from its caller. fileIdx is written so that numbering
// goes on from the loaded file.
Json ToJson(const SaveFile& s) {
  Json object = Json::object();
  VisitMaps(s, [&](const char* name, const auto& map) { object[name] = ToJson(map); });
  object["fileIdx"] = s.fileIdx;
  object["fileName"] = s.fileName;
  return object;
}

// Reading: strict about types and ranges, so that a damaged file fails as a whole.

void FromJson(const Json& j, std::string& out, const std::string& where) {
  if (!j.is_string()) throw FormatError(where + ": a string was expected");
  out = j.get<std::string>();
}

// Unsigned numbers are tested first and compared as 64-bit unsigned, so a value above the signed
// 64-bit maximum is refused instead of wrapping negative. For a 32-bit target, 3000000000 exceeds
// 2147483647, falls through the branch and ends at the range error; 1.5 gets the type error.
template <class Int>
Int ReadInteger(const Json& j, const std::string& where) {
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return static_cast<Int>(v);
  } else if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max())
      return static_cast<Int>(v);
  } else {
    throw FormatError(where + ": an integer was expected");
  }
  throw FormatError(where + ": the integer is out of range");
}

void FromJson(const Json& j, std::int32_t& out, const std::string& where) {
  out = ReadInteger<std::int32_t>(j, where);
}
void FromJson(const Json& j, std::int64_t& out, const std::string& where) {
  out = ReadInteger<std::int64_t>(j, where);
}

void FromJson(const Json& j, float& out, const std::string& where) {
  // Mirrors the null that ToJson writes for a non-finite float.
  if (j.is_null()) {
    out = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  if (!j.is_number()) throw FormatError(where + ": a number was expected");
  const std::optional<float> v = plat::floatFromJson(j);
  if (!v) throw FormatError(where + ": the number is out of the float range");
  out = *v;
}

void FromJson(const Json& j, bool& out, const std::string& where) {
  if (!j.is_boolean()) throw FormatError(where + ": true or false was expected");
  out = j.get<bool>();
}

// A missing array reads as an empty one.
const Json& ArrayMember(const Json& object, const char* name, const std::string& where) {
  // Static because the function returns a reference, which has to stay valid after the call.
  static const Json empty = Json::array();
  auto it = object.find(name);
  if (it == object.end()) return empty;
  if (!it->is_array()) throw FormatError(where + "." + name + ": an array was expected");
  return *it;
}

template <class T>
void FromJson(const Json& j, DS::SerializedList<T>& out, const std::string& where) {
  if (!j.is_object()) throw FormatError(where + ": an object was expected");
  const Json& values = ArrayMember(j, "values", where);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A fresh item for each element, appended to out; the caller passes a list that is still
    // empty.
    T item{};
    FromJson(values[i], item, where + ".values[" + std::to_string(i) + "]");
    out.push_back(item);
  }
}

template <class K, class V>
void FromJson(const Json& j, DS::SerializedDictionary<K, V>& out, const std::string& where) {
  if (!j.is_object()) throw FormatError(where + ": an object was expected");
  const Json& keys = ArrayMember(j, "keys", where);
  const Json& values = ArrayMember(j, "values", where);
  // Each key needs a value. Surplus values are ignored, since the loop runs over the keys.
  if (values.size() < keys.size()) throw FormatError(where + ": fewer values than keys");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The position is built up for the error text. A wrong third element in the list of the first
    // key reads "stringIntListSerializedDic[0] value.values[2]: an integer was expected".
    const std::string at = where + "[" + std::to_string(i) + "]";
    K key{};
    FromJson(keys[i], key, at + " key");
    // A repeated key counts as damage, so neither of the two values is silently preferred.
    if (out.ContainsKey(key)) throw FormatError(at + ": a key appears twice");
    V value{};
    FromJson(values[i], value, at + " value");
    out.Add(key, std::move(value));
  }
}

struct ParsedFile {
  SaveFile store;
  bool hasFileName = false;
};

// Members that are absent keep their defaults and unknown ones are ignored, so a file written with
// fewer maps still loads. A member that is present but malformed throws FormatError, which makes
// Load drop the whole file.
ParsedFile Parse(const Json& j) {
  if (!j.is_object()) throw FormatError("the text holds no object");
  ParsedFile parsed;
  SaveFile& s = parsed.store;
  VisitMaps(s, [&](const char* name, auto& map) {
    auto it = j.find(name);
    if (it != j.end()) FromJson(*it, map, name);
  });
  if (auto it = j.find("fileIdx"); it != j.end()) FromJson(*it, s.fileIdx, "fileIdx");
  if (auto it = j.find("fileName"); it != j.end()) {
    FromJson(*it, s.fileName, "fileName");
    parsed.hasFileName = true;
  }
  return parsed;
}

// The longest store name whose files, temporary ones included
// (".<name>_-2147483648.data.tmp"), fit the file system's limit of a name.
constexpr std::size_t kMaxStoreName = NAME_MAX - std::string_view("._-2147483648.data.tmp").size();

// A name that stays inside the save folder when joined to it, and whose files
// can be written.
bool IsPlainFileName(const std::string& name) {
  // "." and ".." would name the save folder itself or its parent. The explicit length 3 keeps the
  // NUL character in the search set, where the literal alone would end before it. With a NAME_MAX
  // of 255, as on Linux, the longest name is 255 - 22 = 233 bytes.
  return !name.empty() && name.size() <= kMaxStoreName && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// Steps through the ring of backup files: with backupNumber 3 the index goes 0, 1, 2, 0, and a
// stored 7 is followed by 8 % 3 = 2. The sum is taken in 64 bits because adding 1 to 2147483647
// would overflow a 32-bit int.
std::int32_t NextFileIdx(std::int32_t fileIdx, std::int32_t backupNumber) {
  const std::int64_t next = static_cast<std::int64_t>(fileIdx) + 1;
  // Ring size 0 counts up without a ring, wrapping as a 32-bit int.
  if (backupNumber == 0) return static_cast<std::int32_t>(static_cast<std::uint32_t>(next));
  return static_cast<std::int32_t>(next % backupNumber);
}

// Load takes the file written last by its write time. The file system's clock
// is coarse (two saves in one tick would tie, and a tie goes by name) and may
// be set back, so a new file is stamped later than every other file of the
// folder.
fs::file_time_type WriteTimeAfterOthers(const fs::path& folder, const fs::path& path) {
  // The file about to be replaced is left out, as its old time no longer matters. With the clock
  // at 100 and other files at 100 and 105 ticks, the time becomes 101 and then 106, in whichever
  // order they are listed.
  fs::file_time_type time = fs::file_time_type::clock::now();
  for (const plat::FileEntry& file : plat::Files::listFiles(folder))
    if (file.path != path && file.lastWriteTime >= time)
      time = file.lastWriteTime + fs::file_time_type::duration(1);
  return time;
}

void ReportCorrupted(const fs::path& file, const std::string& description) {
  base::Log::error("File Corrupted");
  std::cout << file.string() << ": " << description << std::endl;
}

}  // namespace

const fs::path& SaveFile::SaveFolderPath() {
  // Worked out on first use and then kept, so later calls return the same folder until the stored
  // path is cleared.
  if (!saveFolderPath) saveFolderPath = plat::Files::persistentDataPath() / "Save";
  return *saveFolderPath;
}

SaveFile SaveFile::Empty(const std::string& fileName, std::int32_t backupNumber) {
  SaveFile s;
  s.fileName = fileName;
  s.backupNumber = backupNumber;
  return s;
}

SaveFile SaveFile::Load(const std::string& fileName, std::int32_t backupNumber) {
  const fs::path folder = SaveFolderPath() / fileName;
  // The overload with an error code does not throw, so a folder that is absent or cannot be
  // queried gives an empty store.
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return Empty(fileName, backupNumber);

  std::vector<plat::FileEntry> files;
  try {
    files = plat::Files::listFiles(folder);
  } catch (const fs::filesystem_error& e) {
    base::Log::error(std::string("SaveFile: cannot list ") + folder.string() + ": " + e.what());
    return Empty(fileName, backupNumber);
  }
  // Newest first; the listing's name order settles equal times.
  std::stable_sort(files.begin(), files.end(), [](const plat::FileEntry& a, const plat::FileEntry& b) {
    return a.lastWriteTime > b.lastWriteTime;
  });

  // Each failure is reported and the next older file is tried, so one damaged save costs only the
  // progress made since the one before it.
  for (const plat::FileEntry& file : files) {
    std::string error;
    const std::optional<std::string> text = plat::Files::readAllText(file.path, &error);
    if (!text) {
      ReportCorrupted(file.path, error);
      continue;
    }
    const plat::JsonParseResult json = plat::parseJson(*text);
    if (!json.ok()) {
      ReportCorrupted(file.path, json.error);
      continue;
    }
    ParsedFile parsed;
    try {
      parsed = Parse(json.value);
    } catch (const FormatError& e) {
      ReportCorrupted(file.path, e.what());
      continue;
    }
    SaveFile& result = parsed.store;
    // A valid name stored in the file is kept even when it differs from the argument, and later
    // saves then go to the folder of the stored name. The argument is used only when the stored
    // name is absent or not plain.
    if (!parsed.hasFileName || !IsPlainFileName(result.fileName)) {
      base::Log::error("SaveFile: " + file.path.string() + " names no valid store; \"" + fileName +
                       "\" is used");
      result.fileName = fileName;
    }
    result.backupNumber = backupNumber;
    // result is a reference into parsed, so returning it without the move would copy the whole
    // store.
    return std::move(result);
  }
  return Empty(fileName, backupNumber);
}

void SaveFile::Save() {
  // Advanced before the store is turned into JSON, so that each file records its own number. With
  // fileName "slot", fileIdx 1 and backupNumber 3 the file is slot/slot_2.data, and a full ring
  // overwrites its oldest entry.
  fileIdx = NextFileIdx(fileIdx, backupNumber);
  const fs::path folder = DirectoryPath();
  // The folder has to exist before its files are listed for the time stamp and the new one is
  // written.
  plat::Files::createDirectory(folder);
  const fs::path path = folder / (fileName + "_" + std::to_string(fileIdx) + ".data");
  plat::Files::writeAllTextAtomic(path, plat::dumpCompact(ToJson(*this)), WriteTimeAfterOthers(folder, path));
}

// The same content that Save writes, indented for reading; no file is touched and fileIdx stays as
// it is.
std::string SaveFile::Dump() const { return plat::dumpIndented(ToJson(*this)); }

// Deletes the regular files directly inside the store's folder and leaves the folder and its
// subfolders in place. The store in memory then starts again empty under the same name and ring
// size.
void SaveFile::Reset() {
  const fs::path folder = DirectoryPath();
  std::error_code ec;
  if (fs::is_directory(folder, ec)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) plat::Files::deleteFile(entry.path());
  }
  *this = Empty(fileName, backupNumber);
}

fs::path SaveFile::DirectoryPath() const { return SaveFolderPath() / fileName; }

}  // namespace NuvakLib::DataManagement
