/*
 * Checks a password digest against the expected one and clears typed text.
 */
#include "shell/tools/login_password.hpp"

#include "base/log.hpp"
#include "shell/build_settings.hpp"

namespace TheGame::Scripts {

std::string_view LoginPassword::Digest() {
  // A digest set by a test wins even when it is empty.
  return testDigest ? std::string_view(*testDigest) : BuildSettings::ToolsPasswordMd5();
}

bool LoginPassword::DigestMatches(std::string_view digest, std::string_view expected) {
  if (expected.empty()) {
    if (!disabledLogged)
      base::Log::warning(
          "[LoginPassword] This build sets no tools password: the developer console and creative mode stay "
          "locked");
    disabledLogged = true;
    return false;
  }
  // Both are digests of one length; only a malformed one differs in length.
  if (digest.size() != expected.size()) return false;
  // Differences are gathered with OR instead of returning at the first, so the loop's length does
  // not tell where they are.
  unsigned char difference = 0;
  for (std::size_t i = 0; i < digest.size(); ++i)
    difference |= static_cast<unsigned char>(digest[i] ^ expected[i]);
  return difference == 0;
}

void LoginPassword::Wipe(std::string& text) {
  // Without volatile the compiler could drop writes to a text that is emptied next.
  volatile char* characters = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) characters[i] = '\0';
  text.clear();
}

}  // namespace TheGame::Scripts
