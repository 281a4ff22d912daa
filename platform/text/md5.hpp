#pragma once
// MD5 digests as upper-case hexadecimal text (password checks of the tool panels).

#include <string>
#include <string_view>

namespace plat {

/// The MD5 digest of the text's ASCII bytes, 32 upper-case hex digits. The text is
/// UTF-8; each character outside ASCII counts as one '?' (two for characters
/// beyond U+FFFF, which take two UTF-16 units).
std::string md5UpperHex(std::string_view text);

}  // namespace plat
