/*
 * Checks md5UpperHex against known digests, then checks how it turns text into bytes before
 * hashing. Text outside ASCII is compared with the digest of its question-mark form, so no digest
 * of such text has to be written down.
 */
#include "platform/text/md5.hpp"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(Md5, KnownDigestsInUpperCaseHex) {
  struct Case {
    const char* text;
    const char* digest;
  };
  // RFC 1321 test suite.
  const Case cases[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
  };
  for (const Case& c : cases) EXPECT_EQ(md5UpperHex(c.text), c.digest) << c.text;
}

TEST(Md5, CharactersOutsideAsciiCountAsQuestionMarks) {
  // "é" (two UTF-8 bytes) is one '?'; a character beyond U+FFFF (four bytes) is two.
  EXPECT_EQ(md5UpperHex("caf\xC3\xA9"), md5UpperHex("caf?"));
  // Three UTF-8 bytes but one character, so one '?': neither bytes nor lead bytes are hashed as
  // they stand.
  EXPECT_EQ(md5UpperHex("\xE2\x82\xAC"), md5UpperHex("?"));
  EXPECT_EQ(md5UpperHex("a\xF0\x9F\x98\x80z"), md5UpperHex("a??z"));
  // Rules out that the accent is merely stripped.
  EXPECT_NE(md5UpperHex("caf\xC3\xA9"), md5UpperHex("cafe"));
}

}  // namespace
}  // namespace plat
