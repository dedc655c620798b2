#include "core/statements/statement_rows.h"
#include "core/platform/unicode_text.h"
#include "core/statements/bank_profiles.h"
#include "core/statements/statement_amounts.h"
#include "core/statements/statement_dates.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using Headers = std::vector<std::string>;

const BankProfile& profile(std::string_view id) {
  return *require_bank_profile(id);
}

TEST(BankProfiles, MapColumnsByProfile) {
  CsvColumnMapping dual = map_columns_for_profile({"Date", "Description", "Debits", "Credits"},
                                                  profile("standard-bank"));
  EXPECT_EQ(dual,
            (CsvColumnMapping{
                .date = 0, .description = 1, .debit = 2, .credit = 3, .is_dual_column = true}));
  // Capitec looks for withdrawals first and finds the same columns.
  EXPECT_EQ(map_columns_for_profile({"Posting Date", "Narrative", "Deposits", "Withdrawals"},
                                    profile("capitec")),
            (CsvColumnMapping{
                .date = 0, .description = 1, .debit = 3, .credit = 2, .is_dual_column = true}));
  // "Debit/Credit" is neither column: the amount list decides, and finds none.
  EXPECT_EQ(map_columns_for_profile({"Date", "Description", "Debit/Credit"}, profile("fnb")),
            (CsvColumnMapping{.date = 0, .description = 1}));
  EXPECT_EQ(
      map_columns_for_profile({"Date", "Description", "Debit/Credit", "Amount"}, profile("fnb")),
      (CsvColumnMapping{.date = 0, .description = 1, .amount = 3}));
}

// The headers of exports and spreadsheets that every bank's profile reads alike, whichever bank
// the user chose: a balance is never the amount, and the pairs of money in and out are read.
TEST(BankProfiles, EveryProfileReadsTheCommonHeaders) {
  struct Case {
    Headers headers;
    CsvColumnMapping mapping;
  };
  const Case cases[] = {
      {{"Date", "Description", "Value", "Running Total"},
       {.date = 0, .description = 1, .amount = 2}},
      {{"Date", "Description", "Running Total"}, {.date = 0, .description = 1}},
      {{"Date", "Description", "Available Balance", "Amount"},
       {.date = 0, .description = 1, .amount = 3}},
      {{"Value Date", "Description", "Value"}, {.date = 0, .description = 1, .amount = 2}},
      // Capitec's export: the day of the purchase rather than of the booking, and the fee.
      {{"Nr", "Account", "Posting Date", "Transaction Date", "Description", "Original Description",
        "Parent Category", "Category", "Money In", "Money Out", "Fee", "Balance"},
       {.date = 3, .description = 4, .debit = 9, .credit = 8, .fee = 10, .is_dual_column = true}},
      {{"Post Date", "Description", "Amount"}, {.date = 0, .description = 1, .amount = 2}},
      {{"Date", "Description", "Money In (ZAR)", "Money Out (ZAR)", "Balance (ZAR)"},
       {.date = 0, .description = 1, .debit = 3, .credit = 2, .is_dual_column = true}},
      {{"Date", "Details", "Paid In", "Paid Out", "Fees"},
       {.date = 0, .description = 1, .debit = 3, .credit = 2, .fee = 4, .is_dual_column = true}},
  };
  for (const BankProfile& bank : BANK_PROFILES) {
    for (const Case& c : cases) {
      EXPECT_EQ(map_columns_for_profile(c.headers, bank), c.mapping)
          << bank.name << ": " << c.headers[2];
    }
  }
}

TEST(BankProfiles, GenericDetectsButNamesNoBank) {
  StatementMapping detected =
      map_statement_columns({"Date", "Description", "Amount", "Balance"}, nullptr);
  EXPECT_EQ(detected.profile, nullptr);
  EXPECT_EQ(detected.mapping, (CsvColumnMapping{.date = 0, .description = 1, .amount = 2}));
  ASSERT_TRUE(detect_bank_profile({"Date", "Description", "Amount"}));
  EXPECT_EQ(detect_bank_profile({"Date", "Description", "Amount"})->profile->id, "standard-bank");
  // Date alone scores 2: no profile, the generic guess (memo as description, no amount).
  StatementMapping guessed = map_statement_columns({"Date", "Memo", "Rands"}, nullptr);
  EXPECT_EQ(guessed.mapping, (CsvColumnMapping{.date = 0, .description = 1}));
  // A date and a value qualify a profile; the guess adds the description it lacks.
  EXPECT_EQ(map_statement_columns({"Date", "Memo", "Value"}, nullptr).mapping,
            (CsvColumnMapping{.date = 0, .description = 1, .amount = 2}));
  EXPECT_EQ(guess_columns_generic({"Booking-Date", "Payee", "Txn Amount", "Transaction Type"}),
            (CsvColumnMapping{.date = 0, .description = 1, .amount = 2, .category = 3, .type = 3}));
  EXPECT_EQ(map_statement_columns({"Date"}, &profile("absa")).profile->name, "ABSA");
  EXPECT_THROW(require_bank_profile("bank-of-nowhere"), std::invalid_argument);
}

// Every amount text a statement or the spreadsheet it passed through writes: read whole, or
// not read (the row then shows the file's text) and never cut to a part.
TEST(StatementCells, AmountsAreReadWholeOrNotAtAll) {
  using Kind = StatementAmount::Kind;
  constexpr DecimalMark none = DecimalMark::unknown;
  struct Case {
    const char* cell;
    DecimalMark column;  // the mark the statement's other cells show
    Kind kind;
    double value = 0;
  };
  const Case cases[] = {
      // Decimal marks: one or two digits after a single mark, whatever the column says.
      {"1249.90", none, Kind::number, 1249.9},
      {"-1249,9", none, Kind::number, -1249.9},  // Excel's General format drops the last 0
      {"-12,5", DecimalMark::point, Kind::number, -12.5},
      {".50", none, Kind::number, 0.5},
      {"0.30000000000000004", none, Kind::number, 0.3},  // four decimals or more: a decimal
      {"1234,500", none, Kind::number, 1234.5},          // no first group has four digits
      {"0,500", none, Kind::number, 0.5},
      // Thousands: the other mark, repeated marks, blanks of every kind, apostrophes.
      {"R 1,234.56", none, Kind::number, 1234.56},
      {"1.234,56", none, Kind::number, 1234.56},
      {"1,234,567", none, Kind::number, 1234567},
      {"1.234.567", none, Kind::number, 1234567},
      {"1 234,56", none, Kind::number, 1234.56},
      {"1 234,567", none, Kind::number, 1234.57},  // blanks before it: the comma is decimal
      {"-1'234.56", none, Kind::number, -1234.56},
      {"-1\xE2\x80\x99"
       "234.56",
       none, Kind::number, -1234.56},
      {"-1\xE2\x80\x89"
       "234.56",
       none, Kind::number, -1234.56},
      {"1\xC2\xA0"
       "234,56",
       none, Kind::number, 1234.56},
      {"1\xE2\x80\xAF"
       "234,56",
       none, Kind::number, 1234.56},
      // One mark before exactly three digits: the column decides.
      {"12.500", DecimalMark::comma, Kind::number, 12500},
      {"12.500", DecimalMark::point, Kind::number, 12.5},
      {"25,000", DecimalMark::point, Kind::number, 25000},
      {"25,000", DecimalMark::comma, Kind::number, 25},
      {"12.500", none, Kind::unread},
      {"25,000", DecimalMark::conflicting, Kind::unread},
      // Signs.
      {"(80.00)", none, Kind::number, -80},
      {"-(1234.56)", none, Kind::number, -1234.56},
      {"(-1234.56)", none, Kind::number, -1234.56},
      {"150.00-", none, Kind::number, -150},
      {"\xE2\x80\x93"
       "1234.56",
       none, Kind::number, -1234.56},  // en dash
      {"\xE2\x88\x92"
       "12.50",
       none, Kind::number, -12.5},  // minus sign
      {"250.00 Dr", none, Kind::number, -250},
      {"250.00cr", none, Kind::number, 250},
      {"-250.00 CR", none, Kind::number, 250},  // Cr decides
      {"R-99.90", none, Kind::number, -99.9},
      {"-R99.90", none, Kind::number, -99.9},
      {"+42", none, Kind::number, 42},
      {"0.00", none, Kind::number, 0},
      // Empty: nothing, or the dash an accounting format writes for zero.
      {"", none, Kind::empty},
      {"  ", none, Kind::empty},
      {"-", none, Kind::empty},
      {"\xE2\x80\x94", none, Kind::empty},
      // Not read whole, so not read at all.
      {"n/a", none, Kind::unread},
      {"1'23.45", none, Kind::unread},  // a group of two
      {"1,234,56", none, Kind::unread},
      {"1.234.56", none, Kind::unread},
      {"1 234.567,8", none, Kind::unread},
      {"12.34.56", none, Kind::unread},
      {"1234 56", none, Kind::unread},
      {"--5", none, Kind::unread},
      {"+-5", none, Kind::unread},
      {"((5))", none, Kind::unread},
      {"5 EUR", none, Kind::unread},
      {"1e5", none, Kind::unread},
      {"R", none, Kind::unread},
      {"1 000 000 000 000,01", none, Kind::unread},  // beyond the largest amount
  };
  const CsvColumnMapping single{.date = 0, .description = 1, .amount = 2};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const StatementAmount read = read_statement_amount(c.cell, c.column);
    EXPECT_EQ(read.kind, c.kind);
    EXPECT_DOUBLE_EQ(read.value, c.value);
    // As the only row of a statement, an unread cell is shown as the file writes it.
    if (c.kind != Kind::unread || c.column != none) continue;
    const ImportReviewRow row =
        statement_review_rows({{"2026-03-01", "Shop", c.cell}}, single, nullptr, 1).at(0);
    EXPECT_EQ(row.amount_text, trim_blanks(c.cell));
    EXPECT_FALSE(row.selected);
  }
  EXPECT_TRUE(read_statement_amount("-1'23.45", DecimalMark::unknown).negative);
}

TEST(StatementCells, TheColumnsShowTheirDecimalMark) {
  using Cells = std::vector<std::string_view>;
  EXPECT_EQ(decimal_mark_of(Cells{"-1249,9", "12.500", ""}), DecimalMark::comma);
  EXPECT_EQ(decimal_mark_of(Cells{"1,234,567", "25,000"}), DecimalMark::point);
  EXPECT_EQ(decimal_mark_of(Cells{"1.234.567", "(25.000)"}), DecimalMark::comma);
  EXPECT_EQ(decimal_mark_of(Cells{"12.500", "25,000", "1 250", "-"}), DecimalMark::unknown);
  EXPECT_EQ(decimal_mark_of(Cells{"12.50", "1,5"}), DecimalMark::conflicting);
  // A cell that is no number shows nothing.
  EXPECT_EQ(decimal_mark_of(Cells{"12.34.56", "25,000"}), DecimalMark::unknown);
}

TEST(StatementDates, ProfileFormatsThenGeneric) {
  struct Case {
    const char* cell;
    const char* id;  // nullptr: Generic
    const char* date;
  };
  const Case cases[] = {
      {"2026/03/15", "standard-bank", "2026-03-15"},
      {" 15/03/2026 ", "fnb", "2026-03-15"},
      {"5/3/26", "fnb", "2026-03-05"},
      {"20260315", nullptr, "2026-03-15"},
      {"15 mar 2026", "investec", "2026-03-15"},
      {"15 MARCH 2026", nullptr, "2026-03-15"},
      {"2026-03-15T08:30:00", nullptr, "2026-03-15"},
      {"15/03/2026 08:30", "capitec", "2026-03-15"},
      {"31/04/2026", "fnb", ""},  // April has 30 days: no date, never 1 May
      {"29/02/2025", nullptr, ""},
      {"15-03-2026", nullptr, ""},  // no list writes it so
      // Month names as spreadsheets and Afrikaans statements write them.
      {"01 Mar 26", "fnb", "2026-03-01"},
      {"1 March 2026", "capitec", "2026-03-01"},
      {"01-Mar-2026", nullptr, "2026-03-01"},
      {"9-sep-25", nullptr, "2025-09-09"},
      {"02 Mrt 2026", "absa", "2026-03-02"},
      {"15 Mei 26", nullptr, "2026-05-15"},
      {"31-Okt-2025", nullptr, "2025-10-31"},
      {"24 Des 2025", "nedbank", "2025-12-24"},
      {"01 Marc 2026", nullptr, ""},  // neither a short name nor the whole one
      {"2026315", nullptr, ""},
      {"Opening balance", nullptr, ""},
  };
  for (const Case& c : cases) {
    std::span<const std::string_view> formats;
    if (c.id != nullptr) formats = profile(c.id).date_formats;
    std::optional<CivilDate> date = read_statement_date(c.cell, formats);
    EXPECT_EQ(date ? format_civil_date(*date) : "", c.date) << c.cell;
  }
}

TEST(StatementReviewRows, BuildsRowsFromTheMapping) {
  const CsvColumnMapping dual{
      .date = 0, .description = 1, .debit = 2, .credit = 3, .is_dual_column = true};
  std::vector<ImportReviewRow> rows =
      statement_review_rows({{"2026/03/01", " Checkers Hyper ", "-250.00", ""},
                             {"not a date", "Salary\nMarch", "", "1 000,00"},
                             {"2026/03/02", "Nothing", "", ""},
                             {"2026/03/03"}},
                            dual, &profile("standard-bank"), 7);
  ASSERT_EQ(rows.size(), 4u);
  ImportReviewRow expense;
  expense.date = "2026-03-01";
  expense.date_text = "2026/03/01";
  expense.description = "Checkers Hyper";
  expense.amount = 250;  // a debit that already carries a minus is still an expense
  expense.category = "Groceries";
  expense.account_id = 7;
  EXPECT_EQ(rows[0], expense);
  EXPECT_EQ(rows[1].date, "");
  EXPECT_EQ(rows[1].date_text, "not a date");
  EXPECT_EQ(rows[1].description, "Salary March");
  EXPECT_EQ(rows[1].type, "income");
  EXPECT_DOUBLE_EQ(rows[1].amount, 1000);
  EXPECT_FALSE(rows[1].selected);  // undated
  EXPECT_EQ(rows[2].type, "income");
  EXPECT_FALSE(rows[2].selected);  // amount 0
  EXPECT_EQ(rows[3].description, "");

  // A type column decides the direction; a category column that names a category is kept.
  const CsvColumnMapping single{.date = 0, .description = 1, .amount = 2, .category = 3, .type = 4};
  rows = statement_review_rows({{"2026-03-04", "Uber trip", "80.00", "travel", "D"},
                                {"2026-03-05", "Refund", "-20", "Misc", "credit"}},
                               single, nullptr, std::nullopt);
  EXPECT_EQ(rows[0].type, "expense");
  EXPECT_EQ(rows[0].category, "Travel");
  EXPECT_EQ(rows[1].type, "income");
  EXPECT_EQ(rows[1].category, "Other");
}

// A column that never shows its decimal mark leaves "12.500" undecided: the row keeps the
// file's text, unselected, and which way it went; so does a fee that is no number.
TEST(StatementReviewRows, AnAmountThatIsNotReadWholeIsShownAsWritten) {
  const CsvColumnMapping single{.date = 0, .description = 1, .amount = 2, .fee = 3};
  std::vector<ImportReviewRow> rows =
      statement_review_rows({{"2026-03-01", "Rent", "-12.500", ""},
                             {"2026-03-02", "Bonus", "25.000", ""},
                             {"2026-03-03", "Coffee", "-35", "1'2"}},
                            single, nullptr, 1);
  ASSERT_EQ(rows.size(), 4u);
  const std::pair<const char*, const char*> unread[] = {
      {"-12.500", "expense"}, {"25.000", "income"}, {"", "expense"}, {"1'2", "expense"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].amount_text, unread[i].first);
    EXPECT_EQ(rows[i].type, unread[i].second);
    EXPECT_EQ(rows[i].selected, rows[i].amount_text.empty());
  }
  EXPECT_DOUBLE_EQ(rows[2].amount, 35);
  EXPECT_DOUBLE_EQ(rows[3].amount, 0);
  EXPECT_TRUE(rows[3].is_fee);
  EXPECT_EQ(rows[3].description, "Fee: Coffee");

  // A debit cell that cannot be read makes an expense of the row, whatever the credit says.
  const CsvColumnMapping dual{
      .date = 0, .description = 1, .debit = 2, .credit = 3, .is_dual_column = true};
  rows = statement_review_rows({{"2026-03-04", "Shop", "12,34,5", "80.00"}}, dual, nullptr, 1);
  EXPECT_EQ(rows[0].type, "expense");
  EXPECT_EQ(rows[0].amount_text, "12,34,5");
  EXPECT_DOUBLE_EQ(rows[0].amount, 0);
}

}  // namespace
}  // namespace quor
