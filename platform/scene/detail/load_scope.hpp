#pragma once
// The authored files being read one inside another (a scene reads the
// templates it instances, a template the assets it names, an asset the
// templates it names), and the objects the outermost read has built so far.
// Each SceneReader opens a scope, which stops what would otherwise recurse
// until the stack overflows or grow without bound: a file that leads back to
// itself, reads nested too deeply, a load that builds too many objects.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat::detail {

class LoadScope {
 public:
  /// Files read one inside another, at most.
  static constexpr std::size_t kMaxNestedFiles = 64;
  /// Objects one load may build, the templates it reads included.
  static constexpr std::size_t kMaxObjects = 100000;

  /// Enters a file. Throws AuthoredDataError naming the file when it is being
  /// read already (`cycle` says what that means, "the template contains
  /// itself") or when reads nest deeper than kMaxNestedFiles.
  LoadScope(const std::string& file, std::string_view cycle);
  ~LoadScope();
  LoadScope(const LoadScope&) = delete;
  LoadScope& operator=(const LoadScope&) = delete;

  /// Counts objects the innermost file is about to build. Throws
  /// AuthoredDataError naming that file when the load would then build more
  /// than kMaxObjects.
  static void addObjects(std::size_t count);

 private:
  static inline std::vector<std::string> files_;
  static inline std::size_t objects_ = 0;
};

}  // namespace plat::detail
