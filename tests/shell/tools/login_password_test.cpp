/*
 * Checks how a typed password's digest is compared with the configured one, where the configured
 * digest comes from and how the typed text is erased. The digests compared are upper-case MD5 hex
 * strings, and an empty configured digest matches nothing.
 */
#include "shell/tools/login_password.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/md5.hpp"
#include "shell/build_settings.hpp"
#include "tests/shell/shell_test.hpp"

namespace TheGame::Scripts::test {
namespace {

class LoginPasswordTest : public ShellTest {};

TEST_F(LoginPasswordTest, OnlyTheSameDigestMatches) {
  const std::string digest = plat::md5UpperHex("open sesame");
  std::string lastDiffers = digest;
  // A digest that ends in 0 gets a 1 and any other gets a 0, so the copy always differs in that
  // one digit.
  lastDiffers.back() = lastDiffers.back() == '0' ? '1' : '0';
  struct Case {
    const char* name;
    std::string typed;
    bool matches;
  };
  const Case cases[] = {
      {"the same digest", plat::md5UpperHex("open sesame"), true},
      {"another password", plat::md5UpperHex("Open sesame"), false},
      {"the last digit differs", lastDiffers, false},
      {"lower-case hex", plat::md5UpperHex("open sesame").replace(0, 1, "a"), false},
      {"a prefix", digest.substr(0, 31), false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LoginPassword::DigestMatches(c.typed, digest), c.matches);
  }
  EXPECT_EQ(logged(base::LogLevel::Warning), 0);
}

TEST_F(LoginPasswordTest, WithoutADigestNothingUnlocksAndTheLogSaysSoOnce) {
  EXPECT_FALSE(LoginPassword::DigestMatches(plat::md5UpperHex(""), ""));
  // Two empty strings would be equal in a plain comparison, so a missing digest has to be refused
  // before comparing. Both calls together log one line.
  EXPECT_FALSE(LoginPassword::DigestMatches("", ""));
  EXPECT_EQ(log().count("sets no tools password"), 1);
}

TEST_F(LoginPasswordTest, TheBuildSettingStandsUntilATestSetsAnother) {
  EXPECT_EQ(LoginPassword::Digest(), BuildSettings::ToolsPasswordMd5());
  LoginPassword::SetDigestForTests(plat::md5UpperHex("x"));
  EXPECT_EQ(LoginPassword::Digest(), plat::md5UpperHex("x"));
  LoginPassword::ResetForTests();
  EXPECT_EQ(LoginPassword::Digest(), BuildSettings::ToolsPasswordMd5());
  const std::string_view setting = BuildSettings::ToolsPasswordMd5();
  EXPECT_TRUE(setting.empty() || setting.size() == 32) << "the build checks the setting's form";
}

TEST_F(LoginPasswordTest, WipingOverwritesTheCharacters) {
  // At 52 characters the text lies in a heap buffer, not inside the string object.
  std::string typed = "a typed password longer than any small-string buffer";
  // Taken before the call, since Wipe leaves the string empty and its length would be lost.
  const char* storage = typed.data();
  const std::size_t length = typed.size();
  LoginPassword::Wipe(typed);
  EXPECT_TRUE(typed.empty());
  EXPECT_EQ(typed.data(), storage) << "the same buffer, now zeroed";
  EXPECT_EQ(std::string(storage, length), std::string(length, '\0'));
}

}  // namespace
}  // namespace TheGame::Scripts::test
