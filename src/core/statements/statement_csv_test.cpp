#include "core/statements/statement_csv.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using namespace std::string_view_literals;
using Rows = std::vector<std::vector<std::string>>;
using Fields = std::vector<std::string>;

TEST(StatementCsv, TrimsToTheHeaderRow) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"Account,123\r\nName,Cheque\r\nDate,Description,Amount,Balance\r\n1,2,3,4",
       "Date,Description,Amount,Balance\n1,2,3,4"},
      {"Statement\nTransaction Date,Details,Value\nx", "Transaction Date,Details,Value\nx"},
      // The first cell must hold the word date.
      {"Account,Date,Description\nx", "Account,Date,Description\nx"},
      {"Updated: 2026\nDate;Service Fee;Value\nx", "Date;Service Fee;Value\nx"},
      {"\xEF\xBB\xBFNo header\nat all", "No header\nat all"},
  };
  for (const Case& c : cases) EXPECT_EQ(trim_to_header_row(c.text), c.expected) << c.text;
}

TEST(StatementCsv, DetectsTheDelimiterFromTheFirstLine) {
  EXPECT_EQ(detect_csv_delimiter("Date;Description;Amount\na,b,c,d"), ';');
  EXPECT_EQ(detect_csv_delimiter("a\tb\tc,d,e"), ',');  // two tabs, two commas
  EXPECT_EQ(detect_csv_delimiter("a\tb\tc,d"), '\t');
  EXPECT_EQ(detect_csv_delimiter(""), ',');
}

TEST(StatementCsv, ReadsQuotedFieldsAcrossLines) {
  ParsedCsv csv = parse_csv_text(
      "Date,Description,Amount\r\n"
      "2026-01-02,\"Shop, \"\"Big\"\" one\",-12.00\r\n"
      "\r\n"
      "2026-01-03,\"Two\r\nlines\",5\r\n"
      "2026-01-04,He said \"hi, there\",7");
  EXPECT_EQ(csv.delimiter, ',');
  EXPECT_EQ(csv.headers, (Fields{"Date", "Description", "Amount"}));
  EXPECT_EQ(csv.rows, (Rows{{"2026-01-02", "Shop, \"Big\" one", "-12.00"},
                            {"2026-01-03", "Two\nlines", "5"},
                            // a quote inside an unquoted field starts quoting from there
                            {"2026-01-04", "He said hi, there", "7"}}));
}

TEST(StatementCsv, AStrayQuoteSpansNoLine) {
  ParsedCsv csv = parse_csv_text("D;Desc;Amt\n1;5\" nails;2\n3;ok;4\n5;\"a\nb\";6");
  EXPECT_EQ(csv.delimiter, ';');
  EXPECT_EQ(csv.rows, (Rows{{"1", "5 nails;2"}, {"3", "ok", "4"}, {"5", "a\nb", "6"}}));
  // A quote that opens a field and never closes ends with its line too.
  csv = parse_csv_text("D,Desc,Amt\n1,\"open,2\n3,ok,4");
  EXPECT_EQ(csv.rows, (Rows{{"1", "open,2"}, {"3", "ok", "4"}}));
}

TEST(StatementCsv, EmptyTextHasNoHeaders) {
  ParsedCsv csv = parse_csv_text(" \n\t\n");
  EXPECT_TRUE(csv.headers.empty());
  EXPECT_TRUE(csv.rows.empty());
  EXPECT_EQ(csv.delimiter, ',');
}

TEST(StatementCsv, DecodesUtf8OrElseWindows1252) {
  struct Case {
    std::string_view bytes;  // UTF-16 holds NULs
    std::string_view text;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF"
       "Caf\xC3\xA9",
       "Caf\xC3\xA9"},
      // Excel's Windows-1252: "Caf\xE9" is no UTF-8, so every byte is read by the code page.
      {"Caf\xE9,Nedbank M\xF6rk,\x80 5", "Caf\xC3\xA9,Nedbank M\xC3\xB6rk,\xE2\x82\xAC 5"},
      {"\x93quoted\x94 \x96 \x9D", "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\x93 \xEF\xBF\xBD"},
      // One stray byte turns its whole line: a UTF-8 "\xC3\xA9" beside it reads as two letters,
      // but the other lines stay UTF-8, their minus sign and all.
      {"\xC3\xA9 \xFF", "\xC3\x83\xC2\xA9 \xC3\xBF"},
      {"Caf\xE9\r\n\xE2\x88\x92"
       "5\rM\xC3\xB6rk",
       "Caf\xC3\xA9\r\n\xE2\x88\x92"
       "5\rM\xC3\xB6rk"},
      // UTF-16 of either byte order, told by its mark.
      {"\xFF\xFE"
       "D\0\xE9\0\x3D\xD8\x00\xDE"sv,
       "D\xC3\xA9\xF0\x9F\x98\x80"},
      {"\xFE\xFF"
       "\0D\0\xE9\xD8\x3D"sv,
       "D\xC3\xA9\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_statement_text(c.bytes), c.text) << c.bytes;
}

// Excel for Mac's "CSV (Macintosh)" ends its lines with a lone CR.
TEST(StatementCsv, LinesEndAtCrLfOrCrAlone) {
  const char* texts[] = {
      "Bank\rDate,Description,Amount\r2026-03-01,\"Two\rlines\",-5\r2026-03-02,Shop,-7\r",
      "Bank\nDate,Description,Amount\n2026-03-01,\"Two\nlines\",-5\n2026-03-02,Shop,-7\n",
      "Bank\r\nDate,Description,Amount\r\n2026-03-01,\"Two\r\nlines\",-5\r\n2026-03-02,Shop,-7",
  };
  for (const char* text : texts) {
    ParsedCsv csv = parse_csv_text(trim_to_header_row(text));
    EXPECT_EQ(csv.headers, (Fields{"Date", "Description", "Amount"})) << text;
    EXPECT_EQ(csv.rows, (Rows{{"2026-03-01", "Two\nlines", "-5"}, {"2026-03-02", "Shop", "-7"}}))
        << text;
  }
  EXPECT_EQ(detect_csv_delimiter("Date;Description;Amount\ra,b,c,d,e"), ';');
}

}  // namespace
}  // namespace quor
