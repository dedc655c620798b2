#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quor {

// Length of the well-formed UTF-8 sequence that starts at `at` (no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0 when none starts there.
std::size_t utf8_sequence_length(std::string_view text, std::size_t at);

// True when the whole text is well-formed UTF-8.
bool is_valid_utf8(std::string_view text);

// The text with every byte that starts no well-formed sequence replaced by U+FFFD.
std::string replace_invalid_utf8(std::string_view text);

// Windows-1252 bytes as UTF-8; the five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become U+FFFD.
std::string windows_1252_to_utf8(std::string_view bytes);

// UTF-16 bytes (without their byte-order mark) as UTF-8; a lone surrogate, or an odd last
// byte, becomes U+FFFD.
std::string utf16_to_utf8(std::string_view bytes, bool big_endian);

// "%XX" sequences decoded to their bytes; a "%" without two hex digits stays as it is. The
// result may not be UTF-8.
std::string percent_decode_bytes(std::string_view text);

}  // namespace quor
