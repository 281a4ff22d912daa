/*
 * Reduces UTF-8 text to ASCII with question marks, hashes those bytes through OpenSSL's EVP
 * interface and spells the digest as hex text.
 */
#include "platform/text/md5.hpp"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace plat {

namespace {

// How many '?' stand for the UTF-8 sequence starting with this byte (0 for a
// continuation byte, which belongs to the character before it).
int questionMarksFor(unsigned char byte) {
  // Continuation bytes look like 10xxxxxx, and 11110xxx starts a four-byte sequence. The bytes C3
  // A9 therefore give one '?': one for C3, none for A9.
  if ((byte & 0xC0) == 0x80) return 0;
  if ((byte & 0xF8) == 0xF0) return 2;
  return 1;
}

std::string asciiBytes(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      ascii.push_back(c);
    else
      ascii.append(static_cast<std::size_t>(questionMarksFor(byte)), '?');
  }
  return ascii;
}

}  // namespace

std::string md5UpperHex(std::string_view text) {
  const std::string ascii = asciiBytes(text);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The deleter frees the context on the throwing path too.
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), ascii.data(), ascii.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
    throw std::runtime_error("md5UpperHex: the OpenSSL MD5 digest failed");
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(2 * length);
  // MD5 sets length to 16, giving 32 digits; the high half goes first, so 0x3F becomes "3F".
  for (unsigned int i = 0; i < length; ++i) {
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0x0F]);
  }
  return hex;
}

}  // namespace plat
