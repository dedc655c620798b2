#include "core/statements/statement_layout.h"

#include "core/review/import_texts.h"
#include "core/statements/statement_rows.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quor {
namespace {

// What the review shows of one row: its date, description, signed amount and fee flag, and the
// file's text of an amount that could not be read.
struct Shown {
  std::string date;
  std::string description;
  double amount;
  bool is_fee = false;
  std::string amount_text = "";

  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& row) {
  return out << row.date << " | " << row.description << " | " << row.amount
             << (row.is_fee ? " | fee" : "") << " | " << row.amount_text;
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
    shown.push_back({row.date, row.description, row.type == "expense" ? -row.amount : row.amount,
                     row.is_fee, row.amount_text});
  }
  return shown;
}

TEST(StatementLayouts, EachBanksFileReviewsWithItsDatesSignsAndAmounts) {
  struct Case {
    const char* file;
    const char* bank;
    std::vector<Shown> rows;
  };
  // Money In, Money Out and Fee beside a posting and a transaction date: each fee is an expense
  // of its own, and the rows are dated by the day of the transaction. Every bank's profile
  // reads them, and Generic too.
  const std::vector<Shown> capitec = {{"2026-02-28", "Checkers Sandton", -350},
                                      {"2026-03-03", "Cash Withdrawal", -500},
                                      {"2026-03-03", "Fee: Cash Withdrawal", -10, true},
                                      {"2026-03-05", "Monthly Account Admin Fee", -7.5, true},
                                      {"2026-03-25", "Salary ACME", 1215},
                                      {"2026-03-26", "SMS Notification Fee", -0.2, true}};
  const std::vector<Case> cases = {
      {"capitec.csv", "capitec", capitec},
      {"capitec.csv", "other", capitec},
      {"capitec.csv", "standard-bank", capitec},
      {"discovery_money_in_out.csv",
       "discovery",
       {{"2026-03-02", "Vitality Active Rewards", 25}, {"2026-03-03", "Pick n Pay Kloof", -412.8}}},
      {"paid_in_out.csv",
       "investec",
       {{"2026-03-02", "Checkers Sixty60", -199.99},
        {"2026-03-03", "Cash deposit", 500},
        {"2026-03-03", "Fee: Cash deposit", -5, true}}},
      // The running total is a balance, never the amount.
      {"running_total.csv",
       "absa",
       {{"2026-03-02", "Spar Parkview", -120}, {"2026-03-03", "Salary ACME", 15000}}},
      // No header; OPEN and CLOSE carry balances, not transactions. The description keeps the
      // party beside the kind of transaction.
      {"standard_bank_headerless.csv",
       "other",
       {{"2026-03-01", "POS PURCHASE CHECKERS SANDTON 4512*1234 28 FEB", -150},
        {"2026-03-02", "CREDIT TRANSFER ACME SALARY", 25000},
        {"2026-03-05", "DEBIT ORDER DISCOVERY HEALTH DO12", -1299}}},
      // Two transactions, balances typed in the third field, the account's line on top.
      {"standard_bank_headerless_short.csv",
       "fnb",
       {{"2026-03-03", "POS PURCHASE PICK N PAY GREENSIDE", -412.35},
        {"2026-03-25", "CREDIT TRANSFER ACME SALARY", 25000}}},
      // Excel's General format on a South African machine drops a last 0 after the comma.
      {"excel_general_comma.csv",
       "fnb",
       {{"2026-03-01", "Salary ACME", 25000},
        {"2026-03-02", "Checkers Hyper", -1249.9},
        {"2026-03-03", "Vida e Caffe", -12.5}}},
      // "12.500" is twelve thousand five hundred: the column writes its decimals with a comma.
      {"dot_thousands.csv",
       "fnb",
       {{"2026-03-04", "Rent Parkhurst", -12500},
        {"2026-03-05", "Annual bonus", 25000},
        {"2026-03-06", "Makro Woodmead", -1249.9}}},
      {"amount_forms.csv",
       "other",
       {{"2026-03-02", "Incredible Connection", -1234.56},
        {"2026-03-03", "Takealot", -1234.56},
        {"2026-03-04", "Mr Price", -1234.56},
        {"2026-03-05", "Woolworths", -1234.56},
        {"2026-03-06", "Engen", -1234.56},
        {"2026-03-07", "Refund Game", -45},
        {"2026-03-08", "Clicks", 0, false, "R 12.34.56"}}},
      // One Latin-1 byte turns its own line only.
      {"stray_latin1_byte.csv",
       "other",
       {{"2026-03-02", "Caf\xC3\xA9 Mocha Parkhurst", -48.5},
        {"2026-03-03", "Nedbank M\xC3\xB6rk transfer", -1250},
        {"2026-03-04", "Caf\xC3\xA9 Neo", -36}}},
      {"utf16_le.csv",
       "other",
       {{"2026-03-02", "Spar Parkview", -120}, {"2026-03-03", "Caf\xC3\xA9 Mocha", -48.5}}},
      // "3/14/2026" can only be month first: the column is read so, "3/4/2026" as 4 March.
      {"month_first_dates.csv",
       "fnb",
       {{"2026-03-04", "Uber trip", -80},
        {"2026-03-14", "Netflix", -199},
        {"2026-12-31", "Bonus", 1500}}},
      // Both orders stand in the column: "3/4/2026" could be either and is left undated.
      {"mixed_date_orders.csv",
       "other",
       {{"", "Uber trip", -80},
        {"2026-03-14", "Netflix", -199},
        {"2026-03-14", "Spar", -55},
        {"2026-03-20", "Vodacom", -99}}},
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

  // The party beside the kind of transaction is what tells the category.
  StatementLayout short_export = layout_of("standard_bank_headerless_short.csv", "fnb");
  std::vector<ImportReviewRow> rows = statement_review_rows(
      short_export.csv.rows, short_export.mapping.mapping, short_export.mapping.profile, 1);
  EXPECT_EQ(rows[0].category, "Groceries");
  EXPECT_EQ(rows[1].category, "Salary");
}

TEST(StatementLayouts, AFileInAnEncodingTheImportDoesNotReadIsRefused) {
  // UTF-16 without its mark, as some tools write it: every other byte a NUL.
  const std::string bytes("D\0a\0t\0e\0,\0x\0", 12);
  try {
    decode_statement_text(bytes);
    FAIL() << "decoded";
  } catch (const std::invalid_argument& refusal) {
    EXPECT_EQ(refusal.what(), import_texts::kUnreadEncoding);
  }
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
  EXPECT_EQ(headerless.csv.headers, (std::vector<std::string>{"Date", "Description", "Amount"}));
  EXPECT_EQ(headerless.csv.rows.size(), 3u);
  EXPECT_EQ(headerless.mapping.mapping,
            (CsvColumnMapping{.date = 0, .description = 1, .amount = 2}));

  // No amount column: the amount is left for the user, a balance never taken for it.
  EXPECT_EQ(layout_of("no_amount_column.csv", "other").mapping.mapping,
            (CsvColumnMapping{.date = 0, .description = 1}));

  EXPECT_EQ(layout_of("dr_cr_column.csv", "other").mapping.mapping,
            (CsvColumnMapping{.date = 0, .description = 1, .amount = 2, .type = 3}));
  // A "Debit/Credit" column of signed amounts says no direction: it is no type column.
  EXPECT_EQ(layout_of("debit_credit_header.csv", "fnb").mapping.mapping,
            (CsvColumnMapping{.date = 0, .description = 1}));
  // A direction column the generic guess took for the amount is given back to the user.
  EXPECT_EQ(read_statement_layout("Booking Date,Memo,Debit/Credit,Rands\n2026-03-01,Tea,DR,5.00\n",
                                  nullptr)
                .mapping.mapping,
            (CsvColumnMapping{.date = 0, .description = 1, .type = 2}));
  EXPECT_EQ(read_statement_layout("Booking Date,Memo,Debit/Credit,Value\n2026-03-01,Tea,DR,5.00\n",
                                  nullptr)
                .mapping.mapping,
            (CsvColumnMapping{.date = 0, .description = 1, .amount = 3, .type = 2}));
}

TEST(StatementLayouts, TheHeaderlessExportIsToldByMostOfItsRows) {
  // One transaction among lines of account details and balances, typed first or third.
  for (const char* balances :
       {"OPEN,20260301,,100.00,OPENING BALANCE\n", "0,20260301,OPEN,100.00,OPENING BALANCE\n"}) {
    StatementLayout layout =
        read_statement_layout(std::string("ACC-NO,123456789,CURRENT\n") + balances +
                                  "HIST,20260302,,-5.00,POS PURCHASE,VIDA E CAFFE,0,95.00\n"
                                  "0,20260331,CLOSE,95.00,CLOSING BALANCE\n",
                              nullptr);
    ASSERT_NE(layout.mapping.profile, nullptr) << balances;
    EXPECT_EQ(layout.csv.rows, (std::vector<std::vector<std::string>>{
                                   {"20260302", "POS PURCHASE VIDA E CAFFE", "-5.00"}}));
  }
  // A reference number beside the kind is no party.
  EXPECT_EQ(read_statement_layout("HIST,20260302,,-5.00,ATM WITHDRAWAL,000123,0,95.00\n", nullptr)
                .csv.rows[0][1],
            "ATM WITHDRAWAL");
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
