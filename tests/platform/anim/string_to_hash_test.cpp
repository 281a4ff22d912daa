#include "platform/anim/string_to_hash.hpp"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(StringToHash, IsTheStandardCrc32AsSignedInt) {
  struct Case {
    const char* name;
    int hash;
  };
  // Published CRC-32 check values (zlib's crc32), reinterpreted as int32.
  const Case cases[] = {
      {"", 0},
      {"a", -390611389},          // 0xE8B7BE43
      {"123456789", -873187034},  // 0xCBF43926, the standard check value
      {"Character_Idle", -1500613013},
  };
  for (const Case& c : cases) EXPECT_EQ(stringToHash(c.name), c.hash) << c.name;
}

TEST(StringToHash, IsCaseSensitive) { EXPECT_NE(stringToHash("Gun_Idle"), stringToHash("gun_idle")); }

}  // namespace
}  // namespace plat
