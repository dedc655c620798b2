#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// A bank statement's CSV text split into a header and rows.
struct ParsedCsv {
  std::vector<std::string> headers;            // the fields of the first record
  std::vector<std::vector<std::string>> rows;  // may differ in length
  char delimiter = ',';                        // comma, semicolon or tab
};

// The largest statement file read, far above any bank's export of a year.
inline constexpr std::uintmax_t kMaxStatementBytes = 32ull * 1024 * 1024;

// The bytes as UTF-8 text, a leading byte-order mark dropped: UTF-16 of either byte order when
// its mark says so; otherwise each line as UTF-8 where it is well-formed and as Windows-1252
// (what Excel writes) where it is not, every byte of that line. Throws
// import_texts::kUnreadEncoding (std::invalid_argument) when the text holds a NUL, as UTF-16
// without its mark does.
std::string decode_statement_text(std::string_view bytes);

// Reads the file as decode_statement_text, with its refusal. Throws import_texts::cannot_open
// when it cannot be read and kFileTooLarge above kMaxStatementBytes.
std::string read_statement_file(const std::filesystem::path& path);

// The text from the statement's header line on, the account details above it dropped: the
// first line whose first comma-separated cell holds the word "date" and whose text holds a
// word such as description, amount, debit or balance. All lines when none qualifies. Lines
// end at LF, CR LF or a lone CR and are joined again with LF.
std::string trim_to_header_row(std::string_view text);

// From the text's first line (up to its first CR or LF): tab when tabs outnumber both commas and
// semicolons, else semicolon when semicolons outnumber commas, else comma.
char detect_csv_delimiter(std::string_view text);

// The records of the text, blank ones dropped. A double quote turns quoting on anywhere in a
// field and is not kept; inside quotes two double quotes are one and a lone one ends quoting.
// A line ends at LF, CR LF or a lone CR. Line breaks inside quotes that open a field belong to
// the field (each kept as LF); quotes that open in the middle of a field end with their line.
// A quote still open at the end of the text spans no line either: its record is read again up
// to its own line's end, and the rest is read line by line, so one stray quote cannot swallow
// the rest of a statement.
ParsedCsv parse_csv_text(std::string_view text);

}  // namespace quor
