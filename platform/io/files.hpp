#pragma once
// Whole-file access to the application's persistent data folder and beyond.
//
// Writes are atomic: the text goes to a temporary file in the target's folder,
// is flushed to the disk, then renamed over the target. A crash at any point
// leaves either the old content or the new one, never a half-written file.
// Temporary files are named ".<target name>.tmp" and listFiles() skips them.
//
// Main thread only.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct FileEntry {
  std::filesystem::path path;
  std::filesystem::file_time_type lastWriteTime;
};

class Files {
 public:
  /// The per-application persistent data folder (not created here). Defaults to
  /// $XDG_DATA_HOME/demolisher, else ~/.local/share/demolisher. Fixed at first use.
  static const std::filesystem::path& persistentDataPath();

  /// Sets the data folder. Call it before anything uses the folder: once it was
  /// read, setting a different folder throws std::logic_error.
  static void setPersistentDataPath(std::filesystem::path folder);

  /// Creates the folder and its missing parents. Throws
  /// std::filesystem::filesystem_error on failure.
  static void createDirectory(const std::filesystem::path& folder);

  /// The regular files directly inside the folder, ordered by file name; empty
  /// when the folder does not exist. Throws std::filesystem::filesystem_error
  /// when the folder cannot be read.
  static std::vector<FileEntry> listFiles(const std::filesystem::path& folder);

  /// The whole content, or none when the file is missing or cannot be read (the
  /// reason then goes to `error` when given).
  static std::optional<std::string> readAllText(const std::filesystem::path& path,
                                                std::string* error = nullptr);

  /// Replaces the file's content atomically (see above). The folder must exist.
  /// With `lastWriteTime` the new file carries that last write time, set before
  /// the sync so that it is as durable as the content. Throws
  /// std::filesystem::filesystem_error on failure; the target then keeps its old
  /// content and no temporary file is left.
  static void writeAllTextAtomic(const std::filesystem::path& path, std::string_view text,
                                 std::optional<std::filesystem::file_time_type> lastWriteTime = std::nullopt);

  /// Removes the file; false when there was none. Throws
  /// std::filesystem::filesystem_error on failure.
  static bool deleteFile(const std::filesystem::path& path);

  /// The temporary file writeAllTextAtomic uses for a target.
  static std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

  /// Bytes written to the temporary file at a time.
  static constexpr std::size_t kWriteChunkSize = 4096;

  /// The points of an atomic write, in order: after each chunk reached the
  /// temporary file, before its sync, before the rename, after the rename.
  enum class WritePoint { ChunkWritten, BeforeSync, BeforeRename, AfterRename };

  /// Test seam, called at every point of every atomic write. Throwing anything
  /// but std::filesystem::filesystem_error from it simulates a crash there: the
  /// exception propagates and the write is abandoned as it stands (the
  /// temporary file left as a crash would leave it). Null, the default, costs
  /// one test per point.
  using CrashHook = void (*)(WritePoint point);
  static void setCrashHook(CrashHook hook) { crashHook_ = hook; }

  /// Forgets the data folder so that a test can choose another one.
  static void resetPersistentDataPathForTests();

 private:
  static inline std::optional<std::filesystem::path> dataPath_;
  static inline bool dataPathUsed_ = false;
  static inline CrashHook crashHook_ = nullptr;
};

}  // namespace plat
