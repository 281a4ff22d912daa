#pragma once
// The password shared by the developer console and creative mode. Only its MD5
// digest exists, as a build setting (BuildSettings::ToolsPasswordMd5); a build
// without one keeps both locked. Typed passwords are compared by digest in
// constant time and wiped by their holders once checked; nothing here logs,
// shows or keeps them.

#include <optional>
#include <string>
#include <string_view>

namespace TheGame::Scripts {

class LoginPassword {
 public:
  /// The expected digest: 32 upper-case hex digits, or empty when the build sets none.
  static std::string_view Digest();
  /// Whether `digest` equals `expected`, taking the same time wherever they
  /// differ. An empty `expected` never matches: the unlocks are off (logged
  /// once per run).
  static bool DigestMatches(std::string_view digest, std::string_view expected);
  /// Overwrites the characters before emptying the text, so that a typed
  /// password does not linger in memory.
  static void Wipe(std::string& text);

  static void SetDigestForTests(std::string digest) { testDigest = std::move(digest); }
  static void ResetForTests() {
    testDigest.reset();
    disabledLogged = false;
  }

 private:
  static inline std::optional<std::string> testDigest;
  static inline bool disabledLogged = false;
};

}  // namespace TheGame::Scripts
