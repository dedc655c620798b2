/*
 * Appends JSON pieces to the caller's string, keeping what it already holds; stored texts and
 * blobs share one path of UTF-8 repair, escaping and quoting, while numbers and null go in bare.
 */
#include "core/backup/json_text.h"

#include "core/platform/js_number.h"
#include "core/platform/text_encoding.h"

#include <cmath>
#include <cstdio>

namespace quor {
namespace {

// Byte by byte is enough: each byte of a multi-byte UTF-8 character is 0x80 or above, so it
// matches no case here.
void append_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Where char is signed, a byte such as 0xC3 is -61 and would count as a control character
        // without the cast.
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
          out += code;
        } else {
          out += c;
        }
    }
  }
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
  out += '"';
  // Only invalid text needs a repaired copy; valid text is escaped straight from the view.
  if (is_valid_utf8(text))
    append_escaped(out, text);
  else
    append_escaped(out, replace_invalid_utf8(text));
  out += '"';
}

void append_json_value(std::string& out, const Statement& row, int column) {
  switch (row.column_class(column)) {
    case StorageClass::integer:
      out += std::to_string(row.column_integer(column));
      return;
    case StorageClass::real: {
      const double value = row.column_real(column);
      out += std::isfinite(value) ? js_number_text(value) : "null";
      return;
    }
    case StorageClass::text:
    case StorageClass::blob:
      append_json_string(out, row.column_text(column));
      return;
    case StorageClass::null:
      break;
  }
  out += "null";
}

}  // namespace quor
