/*
 * Hashes a name byte by byte with a 256-entry table that is built at compile time.
 */
#include "platform/anim/string_to_hash.hpp"

#include <array>
#include <cstdint>

namespace plat {

namespace {

// Entry i is the byte i taken through eight one-bit steps, which lets stringToHash handle a whole
// byte with one lookup.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> crcTable = makeCrcTable();

}  // namespace

int stringToHash(std::string_view name) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char ch : name) crc = crcTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
  // Two's-complement reinterpretation: well defined since C++20.
  return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

}  // namespace plat
