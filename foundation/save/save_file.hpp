#pragma once
// The persistent key-value store: typed maps kept in memory and written, only
// when Save is called, as one compact JSON file of a small ring of files in
// <persistent data>/Save/<fileName>/"<fileName>_<fileIdx>.data".
//
// Loading reads the newest readable file of the folder and falls back to older
// ones when a file is damaged; nothing bad in a file reaches the caller as a
// failure. Each save goes through a temporary file and a rename, so an
// interrupted save leaves the earlier files as they were.
//
// Getters of absent keys store the caller's default, so a default read once is
// written by the next save. The list and nested-map getters return the live
// stored object; references stay valid until Reset or the store's end.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/save/serialized_dics.hpp"

namespace NuvakLib::DataManagement {

class SaveFile {
 public:
  template <class T>
  using SerializedList = Nuvak::NuvakLib::DataStructures::SerializedList<T>;
  using StringStringSerializedDic = Nuvak::NuvakLib::DataStructures::StringStringSerializedDic;
  using StringIntSerializedDic = Nuvak::NuvakLib::DataStructures::StringIntSerializedDic;
  using StringFloatSerializedDic = Nuvak::NuvakLib::DataStructures::StringFloatSerializedDic;
  using StringBoolSerializedDic = Nuvak::NuvakLib::DataStructures::StringBoolSerializedDic;
  using StringLongSerializedDic = Nuvak::NuvakLib::DataStructures::StringLongSerializedDic;
  using StringStringListSerializedDic = Nuvak::NuvakLib::DataStructures::StringStringListSerializedDic;
  using StringIntListSerializedDic = Nuvak::NuvakLib::DataStructures::StringIntListSerializedDic;
  using StringFloatListSerializedDic = Nuvak::NuvakLib::DataStructures::StringFloatListSerializedDic;
  using StringLongListSerializedDic = Nuvak::NuvakLib::DataStructures::StringLongListSerializedDic;
  using StringBoolListSerializedDic = Nuvak::NuvakLib::DataStructures::StringBoolListSerializedDic;
  using StringToStringStringSerializedDic =
      Nuvak::NuvakLib::DataStructures::StringToStringStringSerializedDic;
  using StringToStringIntSerializedDic = Nuvak::NuvakLib::DataStructures::StringToStringIntSerializedDic;
  using StringToStringFloatSerializedDic = Nuvak::NuvakLib::DataStructures::StringToStringFloatSerializedDic;
  using StringToStringBoolSerializedDic = Nuvak::NuvakLib::DataStructures::StringToStringBoolSerializedDic;

  // Members in file order.
  StringStringSerializedDic stringStringSerializedDic;
  StringIntSerializedDic stringIntSerializedDic;
  StringFloatSerializedDic stringFloatSerializedDic;
  StringBoolSerializedDic stringBoolSerializedDic;
  StringLongSerializedDic stringLongSerializedDic;
  StringStringListSerializedDic stringStringListSerializedDic;
  StringIntListSerializedDic stringIntListSerializedDic;
  StringFloatListSerializedDic stringFloatListSerializedDic;
  StringLongListSerializedDic stringLongListSerializedDic;
  StringBoolListSerializedDic stringBoolListSerializedDic;
  StringToStringStringSerializedDic stringToStringStringSerializedDic;
  StringToStringIntSerializedDic stringToStringIntSerializedDic;
  StringToStringFloatSerializedDic stringToStringFloatSerializedDic;
  StringToStringBoolSerializedDic stringToStringBoolSerializedDic;
  /// Index of the file written last; -1 for a store never saved.
  std::int32_t fileIdx = -1;
  /// The store's folder name and file-name prefix.
  std::string fileName;
  /// Files in the ring; not written. 0: every save makes a new file; -1: one file.
  std::int32_t backupNumber = 0;

  /// The newest readable file of the store's folder, or an empty store. Damaged
  /// files log "File Corrupted" and are skipped; files with equal write times are
  /// tried in name order. A stored name that is not a plain file name, or too
  /// long for the store's files to be written, is replaced by fileName (logged).
  static SaveFile Load(const std::string& fileName, std::int32_t backupNumber);
  static SaveFile Empty(const std::string& fileName, std::int32_t backupNumber);

  /// Advances fileIdx around the ring and writes the next file, creating the
  /// folders as needed. The file's write time is later than that of every other
  /// file of the folder, so Load finds it first also when saves follow each other
  /// within one tick of the file system's clock or the clock was set back.
  /// Throws std::filesystem::filesystem_error when the disk refuses; fileIdx has
  /// advanced by then and the earlier files are intact.
  void Save();
  /// The store as indented JSON; writes nothing.
  std::string Dump() const;
  /// Deletes the files of the store's folder and empties the store in place
  /// (name and ring size kept).
  void Reset();
  std::filesystem::path DirectoryPath() const;

  /// <persistent data folder>/Save, fixed at first use.
  static const std::filesystem::path& SaveFolderPath();
  /// Tests only: forgets the save folder so the next use reads the data folder again.
  static void ResetSaveFolderPathForTests() { saveFolderPath.reset(); }

  void SetInt(const std::string& key, std::int32_t val) { stringIntSerializedDic[key] = val; }
  void SetBool(const std::string& key, bool val) { stringBoolSerializedDic[key] = val; }
  void SetLong(const std::string& key, std::int64_t val) { stringLongSerializedDic[key] = val; }
  void SetString(const std::string& key, const std::string& val) { stringStringSerializedDic[key] = val; }
  void SetFloat(const std::string& key, float val) { stringFloatSerializedDic[key] = val; }

  std::int32_t GetInt(const std::string& key, std::int32_t val) {
    return Get(stringIntSerializedDic, key, val);
  }
  bool GetBool(const std::string& key, bool val) { return Get(stringBoolSerializedDic, key, val); }
  std::int64_t GetLong(const std::string& key, std::int64_t val) {
    return Get(stringLongSerializedDic, key, val);
  }
  float GetFloat(const std::string& key, float val) { return Get(stringFloatSerializedDic, key, val); }
  std::string GetString(const std::string& key, const std::string& val) {
    return Get(stringStringSerializedDic, key, val);
  }

  SerializedList<std::string>& GetStringList(const std::string& key) {
    return Get(stringStringListSerializedDic, key);
  }
  SerializedList<std::int32_t>& GetIntList(const std::string& key) {
    return Get(stringIntListSerializedDic, key);
  }
  SerializedList<float>& GetFloatList(const std::string& key) {
    return Get(stringFloatListSerializedDic, key);
  }
  SerializedList<std::int64_t>& GetLongList(const std::string& key) {
    return Get(stringLongListSerializedDic, key);
  }
  SerializedList<bool>& GetBoolList(const std::string& key) { return Get(stringBoolListSerializedDic, key); }

  StringStringSerializedDic& DicStringString(const std::string& key) {
    return Get(stringToStringStringSerializedDic, key);
  }
  StringIntSerializedDic& DicStringInt(const std::string& key) {
    return Get(stringToStringIntSerializedDic, key);
  }
  StringFloatSerializedDic& DicStringFloat(const std::string& key) {
    return Get(stringToStringFloatSerializedDic, key);
  }
  StringBoolSerializedDic& DicStringBool(const std::string& key) {
    return Get(stringToStringBoolSerializedDic, key);
  }

 private:
  /// Present: the value; absent: def is stored and returned.
  template <class Dic, class V>
  static V Get(Dic& dic, const std::string& key, const V& def) {
    if (const auto* found = dic.Find(key)) return *found;
    dic.Add(key, def);
    return def;
  }
  /// Absent: a new empty value is stored first.
  template <class Dic>
  static auto Get(Dic& dic, const std::string& key) -> decltype(dic[key]) {
    return dic[key];
  }

  static inline std::optional<std::filesystem::path> saveFolderPath;
};

}  // namespace NuvakLib::DataManagement
