/*
 * Reads, lists and replaces whole files, and settles which folder holds the application's data. A
 * replacement runs through writeAndSync, which fills and flushes a temporary file, then a rename
 * over the target, then syncFolder. That order matters, since a rename ahead of the flush could
 * leave the target's name on content not yet on disk. The data folder is chosen at first use and
 * kept as static state, and handing it out once locks it against a different choice.
 */
#include "platform/io/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace plat {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolderName = "demolisher";

// Tries XDG_DATA_HOME, then HOME, then the current folder, so a path results even with neither
// variable set. An empty HOME counts as unset.
fs::path defaultDataPath() {
  // Relative values of XDG_DATA_HOME are invalid by its definition and ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / kAppFolderName;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return fs::path(home) / ".local" / "share" / kAppFolderName;
  }
  return fs::current_path() / kAppFolderName;
}

// Reads errno, so call it straight after the failed call. The code is stored in the exception
// before unwinding runs a FileDescriptor destructor, whose close could change errno.
[[noreturn]] void throwErrno(const std::string& what, const fs::path& path) {
  throw fs::filesystem_error(what, path, std::error_code(errno, std::system_category()));
}

bool isTemporaryName(const std::string& name) {
  return name.size() > 5 && name.front() == '.' && name.ends_with(".tmp");
}

// Closes the descriptor on every path out of the write.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

void crashPoint(Files::WritePoint point, Files::CrashHook hook) {
  if (hook != nullptr) hook(point);
}

timespec timespecOf(fs::file_time_type time) {
  const auto sinceEpoch = std::chrono::file_clock::to_sys(time).time_since_epoch();
  // Rounding down keeps the nanoseconds from 0 to 999999999 for times before 1970 too: -0.25 s
  // becomes -1 s and 750000000 ns, where truncation would give a negative part.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
  return {
      static_cast<time_t>(seconds.count()),
      static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds).count())};
}

void writeAndSync(const fs::path& temporary, std::string_view text,
                  const std::optional<fs::file_time_type>& lastWriteTime, Files::CrashHook hook) {
  FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) throwErrno("cannot create temporary file", temporary);
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    // A write may take fewer bytes than asked, so the loop advances by what was taken. With full
    // writes, 10000 bytes go as 4096, 4096 and 1808; an empty text skips the loop and leaves an
    // empty file.
    const ssize_t n = ::write(fd.get(), data, std::min(left, Files::kWriteChunkSize));
    if (n < 0) {
      if (errno == EINTR) continue;
      throwErrno("cannot write temporary file", temporary);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
    crashPoint(Files::WritePoint::ChunkWritten, hook);
  }
  // Set after the last write, which would otherwise move the time to now; UTIME_OMIT leaves the
  // access time as it is.
  if (lastWriteTime) {
    const timespec times[2] = {{0, UTIME_OMIT}, timespecOf(*lastWriteTime)};
    if (::futimens(fd.get(), times) != 0)
      throwErrno("cannot set the write time of temporary file", temporary);
  }
  crashPoint(Files::WritePoint::BeforeSync, hook);
  if (::fsync(fd.get()) != 0) throwErrno("cannot flush temporary file", temporary);
  // Ownership is given up before the close, so the destructor does not close the same number again
  // when this throws.
  if (::close(fd.release()) != 0) throwErrno("cannot close temporary file", temporary);
}

// Makes the rename itself durable; a folder that cannot be synced is not an
// error of the write (the content is already safe in one of the two names).
void syncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

const fs::path& Files::persistentDataPath() {
  if (!dataPath_) dataPath_ = defaultDataPath();
  dataPathUsed_ = true;
  return *dataPath_;
}

void Files::setPersistentDataPath(fs::path folder) {
  // Repeating the folder in use is accepted. The used flag is set only after a path is stored, so
  // the dereference here has a value.
  if (dataPathUsed_ && folder != *dataPath_) {
    throw std::logic_error("Files::setPersistentDataPath: the data folder " + dataPath_->string() +
                           " is already in use");
  }
  dataPath_ = std::move(folder);
}

void Files::resetPersistentDataPathForTests() {
  dataPath_.reset();
  dataPathUsed_ = false;
}

void Files::createDirectory(const fs::path& folder) { fs::create_directories(folder); }

std::vector<FileEntry> Files::listFiles(const fs::path& folder) {
  std::vector<FileEntry> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file() || isTemporaryName(entry.path().filename().string())) continue;
    files.push_back({entry.path(), entry.last_write_time()});
  }
  // The directory order is unspecified; by name keeps listings repeatable.
  std::sort(files.begin(), files.end(),
            [](const FileEntry& a, const FileEntry& b) { return a.path.filename() < b.path.filename(); });
  return files;
}

std::optional<std::string> Files::readAllText(const fs::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error != nullptr) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // An empty file gives an empty string, not none: inserting no characters sets the fail bit of
  // text, which is not tested.
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    if (error != nullptr) *error = "cannot read " + path.string();
    return std::nullopt;
  }
  return std::move(text).str();
}

fs::path Files::temporaryPathFor(const fs::path& path) {
  // The temporary file shares the target's folder because a rename cannot cross file systems.
  // "data/a.json" gives "data/.a.json.tmp".
  return path.parent_path() / ("." + path.filename().string() + ".tmp");
}

void Files::writeAllTextAtomic(const fs::path& path, std::string_view text,
                               std::optional<fs::file_time_type> lastWriteTime) {
  const fs::path temporary = temporaryPathFor(path);
  try {
    writeAndSync(temporary, text, lastWriteTime, crashHook_);
  } catch (const fs::filesystem_error&) {
    // Only a failure cleans up: a simulated crash leaves the file as it stands.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
  crashPoint(WritePoint::BeforeRename, crashHook_);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved first, because the removal below may overwrite errno.
    const int saved = errno;
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw fs::filesystem_error("cannot replace file", temporary, path,
                               std::error_code(saved, std::system_category()));
  }
  crashPoint(WritePoint::AfterRename, crashHook_);
  syncFolder(path.parent_path());
}

bool Files::deleteFile(const fs::path& path) { return fs::remove(path); }

}  // namespace plat
