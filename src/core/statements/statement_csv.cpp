#include "core/statements/statement_csv.h"

#include "core/platform/text_encoding.h"
#include "core/review/import_texts.h"
#include "core/review/phrase_match.h"
#include "core/review/picked_file.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quor {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The words one of which a header line holds beside its date column.
constexpr std::array<std::string_view, 12> kHeaderWords = {
    "description", "narrative",  "details", "amount",      "debit",   "credit",
    "balance",     "withdrawal", "deposit", "service fee", "opening", "closing"};

// What "Unicode text" in Excel and Notepad saves, little-endian, and its big-endian twin.
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// Each line as UTF-8 where it is well-formed and as Windows-1252, what Excel in South Africa
// saves "CSV" as, where it is not: one stray "é" of a file pieced together from two sources
// leaves the other lines' "−" and "é" as they are.
std::string decode_lines(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t from = 0; from < bytes.size();) {
    std::size_t end = bytes.find_first_of("\r\n", from);
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    const std::string_view line = bytes.substr(from, end - from);
    if (is_valid_utf8(line))
      text += line;
    else
      text += windows_1252_to_utf8(line);
    from = end;
  }
  return text;
}

std::string_view without_mark(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  return text;
}

// The length of the line break at `at`: 2 for CR LF, 1 for LF or a lone CR (the line end of
// Excel for Mac's "CSV (Macintosh)"), 0 when none stands there.
std::size_t line_break_at(std::string_view text, std::size_t at) {
  if (text[at] == '\n') return 1;
  if (text[at] != '\r') return 0;
  return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// The lines of the text, each without its line break.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t length = line_break_at(text, at)) {
      lines.push_back(text.substr(from, at - from));
      at += length;
      from = at;
    } else {
      ++at;
    }
  }
  lines.push_back(text.substr(from));
  return lines;
}

bool is_blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), is_ascii_space);
}

bool is_header_line(std::string_view line) {
  if (is_blank(line)) return false;
  if (!contains_phrase(line.substr(0, line.find(',')), "date")) return false;
  return std::any_of(kHeaderWords.begin(), kHeaderWords.end(),
                     [&](std::string_view word) { return contains_phrase(line, word); });
}

struct Record {
  std::vector<std::string> fields;
  std::size_t end = 0;  // where the next record starts
  bool blank = true;    // nothing but white space
  bool open_at_end = false;
};

// One record from `at`. A line break ends it unless it stands inside quotes that opened at the
// start of a field and `span_lines` is on: a quote in the middle of a field ("5" nails") is more
// likely an inch than the start of a quoted paragraph.
Record read_record(std::string_view text, std::size_t at, char delimiter, bool span_lines) {
  Record record;
  std::string field;
  bool quoted = false;
  bool quote_spans_lines = false;
  while (at < text.size()) {
    const char c = text[at];
    const std::size_t line_break = line_break_at(text, at);
    if (!is_ascii_space(c)) record.blank = false;
    if (line_break > 0 && !(quoted && quote_spans_lines)) {
      at += line_break;
      record.fields.push_back(std::move(field));
      record.end = at;
      return record;
    }
    if (line_break > 0) {
      field += '\n';
      at += line_break;
    } else if (c == '"') {
      if (quoted && at + 1 < text.size() && text[at + 1] == '"') {
        field += '"';
        ++at;
      } else {
        quote_spans_lines = !quoted && span_lines && field.empty();
        quoted = !quoted;
      }
      ++at;
    } else if (c == delimiter && !quoted) {
      record.fields.push_back(std::move(field));
      field.clear();
      ++at;
    } else {
      field += c;
      ++at;
    }
  }
  record.fields.push_back(std::move(field));
  record.end = at;
  record.open_at_end = quoted && quote_spans_lines;
  return record;
}

}  // namespace

std::string decode_statement_text(std::string_view bytes) {
  std::string text;
  if (bytes.starts_with(kUtf16LittleEndianMark)) {
    text = utf16_to_utf8(bytes.substr(kUtf16LittleEndianMark.size()), false);
  } else if (bytes.starts_with(kUtf16BigEndianMark)) {
    text = utf16_to_utf8(bytes.substr(kUtf16BigEndianMark.size()), true);
  } else {
    text = decode_lines(without_mark(bytes));
  }
  // No text in any of those holds a NUL: these bytes are UTF-16 without its mark, UTF-32 or no
  // text at all, and reading them on would show rows of garbage.
  if (text.find('\0') != std::string::npos)
    throw std::invalid_argument(std::string(import_texts::kUnreadEncoding));
  return text;
}

std::string read_statement_file(const std::filesystem::path& path) {
  return decode_statement_text(
      read_picked_file(path, kMaxStatementBytes, import_texts::kFileTooLarge));
}

std::string trim_to_header_row(std::string_view text) {
  const std::vector<std::string_view> lines = split_lines(without_mark(text));
  auto header = std::find_if(lines.begin(), lines.end(), is_header_line);
  if (header == lines.end()) header = lines.begin();
  std::string out;
  for (auto line = header; line != lines.end(); ++line) {
    if (line != header) out += '\n';
    out += *line;
  }
  return out;
}

char detect_csv_delimiter(std::string_view text) {
  const std::string_view first = text.substr(0, text.find_first_of("\r\n"));
  const auto commas = std::count(first.begin(), first.end(), ',');
  const auto semicolons = std::count(first.begin(), first.end(), ';');
  const auto tabs = std::count(first.begin(), first.end(), '\t');
  if (tabs > commas && tabs > semicolons) return '\t';
  if (semicolons > commas) return ';';
  return ',';
}

ParsedCsv parse_csv_text(std::string_view text) {
  text = without_mark(text);
  ParsedCsv parsed;
  parsed.delimiter = detect_csv_delimiter(text);
  bool first = true;
  // After a quote that never closes, the rest is read line by line: the text's quotes are
  // unbalanced from there, and reading on would scan to the end again for every record.
  bool span_lines = true;
  for (std::size_t at = 0; at < text.size();) {
    Record record = read_record(text, at, parsed.delimiter, span_lines);
    if (record.open_at_end) {
      span_lines = false;
      record = read_record(text, at, parsed.delimiter, false);
    }
    at = record.end;
    if (record.blank) continue;
    if (first)
      parsed.headers = std::move(record.fields);
    else
      parsed.rows.push_back(std::move(record.fields));
    first = false;
  }
  if (first) parsed.delimiter = ',';
  return parsed;
}

}  // namespace quor
