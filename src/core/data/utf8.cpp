#include "core/data/utf8.h"

namespace quor {
namespace {

bool is_continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the sequence that starts with `lead`, and the allowed range of its second
// byte (which rules out overlong forms, surrogates and values above U+10FFFF); 0 when the
// byte cannot start a sequence.
int sequence_length(unsigned char lead, unsigned char& low, unsigned char& high) {
  low = 0x80;
  high = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    return 4;
  }
  return 0;
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char low = 0, high = 0;
    int length = sequence_length(static_cast<unsigned char>(text[i]), low, high);
    if (length == 0 || i + length > text.size()) return false;
    if (length > 1) {
      auto second = static_cast<unsigned char>(text[i + 1]);
      if (second < low || second > high) return false;
      for (int k = 2; k < length; ++k)
        if (!is_continuation(static_cast<unsigned char>(text[i + k]))) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace quor
