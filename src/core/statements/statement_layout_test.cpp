#include "core/statements/statement_layout.h"

#include "core/statements/statement_rows.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quor {
namespace {

// What the review shows of one row: its date, description, signed amount and fee flag.
struct Shown {
  std::string date;
  std::string description;
  double amount;
  bool is_fee = false;

  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& row) {
  return out << row.date << " | " << row.description << " | " << row.amount
             << (row.is_fee ? " | fee" : "");
}

// The file read as the import command reads it, then built into review rows as the page asks.
StatementLayout layout_of(const std::string& file, std::string_view bank) {
  return read_statement_layout(read_statement_file(std::filesystem::path(QUOR_STATEMENTS) / file),
                               require_bank_profile(bank));
}

std::vector<Shown> review_of(const std::string& file, std::string_view bank) {
  StatementLayout layout = layout_of(file, bank);
  const BankProfile* dates = layout.mapping.profile;
  if (dates == nullptr) dates = require_bank_profile(bank);
  std::vector<Shown> shown;
  for (const ImportReviewRow& row :
       statement_review_rows(layout.csv.rows, layout.mapping.mapping, dates, 1)) {
    EXPECT_EQ(row.id, std::int64_t(shown.size()));
    shown.push_back(
        {row.date, row.description, row.type == "expense" ? -row.amount : row.amount, row.is_fee});
  }
  return shown;
}

TEST(StatementLayouts, EachBanksFileReviewsWithItsDatesSignsAndAmounts) {
  struct Case {
    const char* file;
    const char* bank;
    std::vector<Shown> rows;
  };
  const std::vector<Case> cases = {
      // Money In, Money Out and Fee beside a posting and a transaction date: each fee is an
      // expense of its own, and the rows are dated by the day of the transaction.
      {"capitec.csv",
       "capitec",
       {{"2026-02-28", "Checkers Sandton", -350},
        {"2026-03-03", "Cash Withdrawal", -500},
        {"2026-03-03", "Fee: Cash Withdrawal", -10, true},
        {"2026-03-05", "Monthly Account Admin Fee", -7.5, true},
        {"2026-03-25", "Salary ACME", 1215},
        {"2026-03-26", "SMS Notification Fee", -0.2, true}}},
      // Generic finds the same columns through the Capitec profile.
      {"capitec.csv",
       "other",
       {{"2026-02-28", "Checkers Sandton", -350},
        {"2026-03-03", "Cash Withdrawal", -500},
        {"2026-03-03", "Fee: Cash Withdrawal", -10, true},
        {"2026-03-05", "Monthly Account Admin Fee", -7.5, true},
        {"2026-03-25", "Salary ACME", 1215},
        {"2026-03-26", "SMS Notification Fee", -0.2, true}}},
      // No header; OPEN and CLOSE carry balances, not transactions.
      {"standard_bank_headerless.csv",
       "other",
       {{"2026-03-01", "POS PURCHASE CHECKERS SANDTON 4512*1234 28 FEB", -150},
        {"2026-03-02", "SALARY ACME PTY LTD", 25000},
        {"2026-03-05", "DEBIT ORDER DISCOVERY HEALTH", -1299}}},
      {"mac_cr_lines.csv",
       "standard-bank",
       {{"2026-03-03", "Woolworths Rosebank", -412.35}, {"2026-03-04", "Refund Takealot", 199}}},
      {"nedbank_windows1252.csv",
       "nedbank",
       {{"2026-03-02", "Caf\xC3\xA9 Mocha Parkhurst", -48.5},
        {"2026-03-03", "Nedbank M\xC3\xB6rk transfer", -1250},
        {"2026-03-04", "Salary \xE2\x80\x93 March", 25000}}},
      {"month_names.csv",
       "other",
       {{"2026-03-01", "Spar Parkview", -120},
        {"2026-03-01", "Engen Garage", -650},
        {"2026-03-01", "Netflix", -199},
        {"2026-03-02", "Pick n Pay", -88.4},
        {"2026-05-15", "Bonus", 1500}}},
      // Unsigned amounts: the Dr/Cr column says which way each went.
      {"dr_cr_column.csv",
       "fnb",
       {{"2026-03-01", "Pick n Pay Greenside", -245.6},
        {"2026-03-02", "Transfer from savings", 1000},
        {"2026-03-03", "Vodacom airtime", -99},
        {"2026-03-04", "Interest", 3.12}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(review_of(c.file, c.bank), c.rows) << c.file << " as " << c.bank;
}

TEST(StatementLayouts, MapsTheColumnsTheDialogOffers) {
  StatementLayout capitec = layout_of("capitec.csv", "capitec");
  EXPECT_EQ(capitec.mapping.mapping, (CsvColumnMapping{.date = 3,
                                                       .description = 4,
                                                       .debit = 9,
                                                       .credit = 8,
                                                       .fee = 10,
                                                       .is_dual_column = true}));

  StatementLayout headerless = layout_of("standard_bank_headerless.csv", "fnb");
  ASSERT_NE(headerless.mapping.profile, nullptr);
  EXPECT_EQ(headerless.mapping.profile->id, "standard-bank");  // told by its rows, not the choice
  EXPECT_EQ(headerless.csv.headers,
            (std::vector<std::string>{"", "Date", "", "Amount", "Description", "", ""}));
  EXPECT_EQ(headerless.csv.rows.size(), 3u);

  EXPECT_EQ(layout_of("dr_cr_column.csv", "other").mapping.mapping,
            (CsvColumnMapping{.date = 0, .description = 1, .amount = 2, .type = 3}));
  // A "Debit/Credit" column of signed amounts says no direction: it is no type column.
  EXPECT_EQ(layout_of("debit_credit_header.csv", "fnb").mapping.mapping,
            (CsvColumnMapping{.date = 0, .description = 1}));
  // A direction column the generic guess took for the amount is given back to the user.
  EXPECT_EQ(read_statement_layout("Booking Date,Memo,Debit/Credit,Value\n2026-03-01,Tea,DR,5.00\n",
                                  nullptr)
                .mapping.mapping,
            (CsvColumnMapping{.date = 0, .description = 1, .type = 2}));
}

TEST(StatementLayouts, TheHeaderlessExportIsToldByMostOfItsRows) {
  // A line of account details above the records does not hide the layout.
  StatementLayout layout = read_statement_layout(
      "ACC-NO,123456789,CURRENT\nOPEN,20260301,,100.00,OPENING BALANCE\n"
      "HIST,20260302,,-5.00,COFFEE,1,95.00\nCLOSE,20260331,,95.00,CLOSING BALANCE\n",
      nullptr);
  ASSERT_NE(layout.mapping.profile, nullptr);
  EXPECT_EQ(layout.csv.rows, (std::vector<std::vector<std::string>>{
                                 {"HIST", "20260302", "", "-5.00", "COFFEE", "1", "95.00"}}));
}

TEST(StatementLayouts, AHistRowAloneIsNoHeaderlessExport) {
  // One HIST line among ordinary records does not turn a statement with a header.
  StatementLayout layout = read_statement_layout(
      "Date,Description,Amount\n2026-03-01,HIST,-5\nHIST,20260301,,-5.00,x,y\n", nullptr);
  EXPECT_EQ(layout.csv.headers, (std::vector<std::string>{"Date", "Description", "Amount"}));
  EXPECT_EQ(layout.csv.rows.size(), 2u);
}

}  // namespace
}  // namespace quor
