/*
 * Checks the export at two levels: the quoting of a single field as a pure function, and whole
 * files written from rows of a test database and read back as text. The database tests go through
 * export_transactions_csv, so filtering, ordering, field writing and the file itself are exercised
 * together. Each expected text is compared in full, which also pins that no line break follows the
 * last line.
 */
#include "core/backup/transactions_csv.h"

#include "core/backup/backup_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

class TransactionsCsvTest : public testing::BackupTest {
 protected:
  std::string csv(const TransactionCsvFilter& filter) {
    // The path is the same for each call, so a second export within one test replaces the file
    // left by the first.
    const auto file = dir.path() / "export.csv";
    export_transactions_csv(db, filter, file);
    return read_text(file);
  }
};

TEST(CsvField, QuotesWhatWouldBreakTheRow) {
  const std::pair<std::string, std::string> cases[] = {
      {"Coffee", "Coffee"},
      {"Coffee, cake", "\"Coffee, cake\""},
      {"The \"good\" one", "\"The \"\"good\"\" one\""},
      {"two\nlines", "\"two\nlines\""},
      {"lone\rreturn", "\"lone\rreturn\""},  // a spreadsheet breaks the row here too
      {"-30", "-30"},                        // fixed columns, so no guard against formulas
      {"", ""},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(csv_field(text), field) << text;
}

TEST_F(TransactionsCsvTest, OneLinePerTransactionByDate) {
  // The rows go in out of date order, so the sorted result has to come from the export and not
  // from insertion order.
  const std::int64_t cheque = card("Cheque");
  execute(db,
          "INSERT INTO transactions (date, description, amount, type, category, account_id)"
          " VALUES ('2025-04-01', 'April rent', -8000, 'expense', 'Housing', ?),"
          " ('2025-03-02', 'Coffee, cake', -30, 'expense', 'Food', ?),"
          " ('2025-02-28', 'February', 1, 'income', NULL, NULL),"
          " ('2025-03-31', 'Said \"hi\"', 1234.56, 'income', NULL, NULL),"
          " ('2025-03-15', 'Cash', 12.5, 'transfer', 'Transfer', 1)",
          {cheque, cheque});
  EXPECT_EQ(csv({}),
            "date,description,amount,type,category,account\n"
            "2025-02-28,February,1,income,,\n"
            "2025-03-02,\"Coffee, cake\",-30,expense,Food,Cheque\n"
            "2025-03-15,Cash,12.5,transfer,Transfer,Main Account\n"
            "2025-03-31,\"Said \"\"hi\"\"\",1234.56,income,,\n"
            "2025-04-01,April rent,-8000,expense,Housing,Cheque");

  // Both bounds are inclusive: the row of 2025-03-31 stays, while those of 2025-02-28 and
  // 2025-04-01 drop out.
  TransactionCsvFilter march;
  march.from_date = "2025-03-01";
  march.to_date = "2025-03-31";
  EXPECT_EQ(csv(march),
            "date,description,amount,type,category,account\n"
            "2025-03-02,\"Coffee, cake\",-30,expense,Food,Cheque\n"
            "2025-03-15,Cash,12.5,transfer,Transfer,Main Account\n"
            "2025-03-31,\"Said \"\"hi\"\"\",1234.56,income,,");

  // Filter fields combine, so a row must match the card and the type alike; the rows without an
  // account and the transfer on account 1 are left out.
  TransactionCsvFilter cheque_expenses;
  cheque_expenses.account_id = cheque;
  cheque_expenses.type = "expense";
  EXPECT_EQ(csv(cheque_expenses),
            "date,description,amount,type,category,account\n"
            "2025-03-02,\"Coffee, cake\",-30,expense,Food,Cheque\n"
            "2025-04-01,April rent,-8000,expense,Housing,Cheque");
}

TEST_F(TransactionsCsvTest, NoTransactionsGiveTheHeaderAlone) {
  EXPECT_EQ(csv({}), "date,description,amount,type,category,account");
}

}  // namespace
}  // namespace quor
