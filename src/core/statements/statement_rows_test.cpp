#include "core/statements/statement_rows.h"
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

TEST(BankProfiles, GenericDetectsButNamesNoBank) {
  StatementMapping detected =
      map_statement_columns({"Date", "Description", "Amount", "Balance"}, nullptr);
  EXPECT_EQ(detected.profile, nullptr);
  EXPECT_EQ(detected.mapping, (CsvColumnMapping{.date = 0, .description = 1, .amount = 2}));
  ASSERT_TRUE(detect_bank_profile({"Date", "Description", "Amount"}));
  EXPECT_EQ(detect_bank_profile({"Date", "Description", "Amount"})->profile->id, "standard-bank");
  // Date alone scores 2: no profile, the generic guess (memo as description, no amount).
  StatementMapping guessed = map_statement_columns({"Date", "Memo", "Value"}, nullptr);
  EXPECT_EQ(guessed.mapping, (CsvColumnMapping{.date = 0, .description = 1}));
  EXPECT_EQ(guess_columns_generic({"Booking-Date", "Payee", "Txn Amount", "Transaction Type"}),
            (CsvColumnMapping{.date = 0, .description = 1, .amount = 2, .category = 3, .type = 3}));
  EXPECT_EQ(map_statement_columns({"Date"}, &profile("absa")).profile->name, "ABSA");
  EXPECT_THROW(require_bank_profile("bank-of-nowhere"), std::invalid_argument);
}

TEST(StatementCells, SignsAndCommas) {
  struct Case {
    const char* cell;
    double value;
  };
  const Case cases[] = {
      {"R 1,234.56", 1234.56},
      {"1 234,56", 1234.56},
      {"-1234,56", -1234.56},
      {"(80.00)", -80},
      {"150.00-", -150},
      {"\xE2\x88\x92"
       "12.50",
       -12.5},
      {"250.00 Dr", -250},
      {"250.00cr", 250},
      {"-250.00 CR", 250},
      {"R-99.90", -99.9},
      {"", 0},
      {"n/a", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(read_statement_amount(c.cell), c.value) << c.cell;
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

}  // namespace
}  // namespace quor
