/*
 * Checks credit_autofill against accounts and transactions written straight into a test database.
 * The helpers insert the rows and read the suggested profile back, and the tests change rows
 * between readings to move a result from one band to the next. Rows pile up within a test, so a
 * later expectation depends on the inserts before it and the order of the steps matters.
 */
#include "core/duty_credit/credit_score.h"

#include "core/database/database_test_fixture.h"

#include <gtest/gtest.h>

namespace quor::tools {
namespace {

// Six months before this day would be 31 February, so the cut-off falls back to 28 February 2025,
// and the late-payment test has rows on both sides of it.
constexpr CivilDate kToday{2025, 8, 31};

class CreditAutofillTest : public testing::DatabaseTest {
 protected:
  // A negative balance is debt, and a missing limit is stored as NULL. Gives back the id of the
  // new row, which expense needs.
  std::int64_t account(const std::string& type, std::optional<double> limit, double balance = 0) {
    return execute(db,
                   "INSERT INTO accounts (name, type, credit_limit, starting_balance)"
                   " VALUES ('Card', ?, ?, ?)",
                   {type, limit ? SqlValue(*limit) : SqlValue(), balance})
        .last_insert_id;
  }

  void expense(std::int64_t card, const std::string& date, const std::string& description) {
    execute(db,
            "INSERT INTO transactions (date, description, amount, type, account_id)"
            " VALUES (?, ?, -10, 'expense', ?)",
            {date, description, card});
  }

  // A missing profile is reported as a failure, but a default one is still returned, so the
  // caller's comparison goes on without reading an empty optional.
  CreditProfileFill fill() {
    CreditAutofill read = credit_autofill(db, kToday);
    EXPECT_TRUE(read.filled) << read.message;
    return read.filled.value_or(CreditProfileFill{});
  }
};

TEST_F(CreditAutofillTest, NoCreditCardsFillsNothing) {
  account("savings", std::nullopt, -100);
  CreditAutofill read = credit_autofill(db, kToday);
  EXPECT_EQ(read.message, "No credit card accounts found. Add a credit card in Accounts first.");
  EXPECT_FALSE(read.filled);
}

TEST_F(CreditAutofillTest, UtilisationOwedOverLimits) {
  std::int64_t card = account("credit", 20000, -5000);
  CreditAutofill one = credit_autofill(db, kToday);
  EXPECT_EQ(one.message, "Auto-filled from 1 credit card account.");
  EXPECT_EQ(one.filled->utilization, "25");
  EXPECT_EQ(one.filled->inquiries, "none");

  // A card in credit owes nothing, so it lowers nothing either: still 5 000 over 30 000.
  account("cheque", 10000, 3000);
  // 5 000 / 30 000 is 16.67 %, which rounds to 17.
  EXPECT_EQ(fill().utilization, "17");
  EXPECT_EQ(credit_autofill(db, kToday).message, "Auto-filled from 2 credit card accounts.");

  execute(db, "UPDATE accounts SET starting_balance = -40000 WHERE id = ?", {card});
  EXPECT_EQ(fill().utilization, "100");
  // The first card still counts through its type, but with no limits left to divide by, the result
  // is the fixed 50.
  execute(db, "UPDATE accounts SET credit_limit = NULL");
  EXPECT_EQ(fill().utilization, "50");
}

TEST_F(CreditAutofillTest, LatePaymentsAreWholeWordsSinceTheCutoff) {
  std::int64_t card = account("credit", 1000);
  std::int64_t cheque = account("cheque", std::nullopt);
  expense(card, "2025-03-01", "Chocolate");  // not a late fee
  expense(card, "2025-03-01", "Groceries");
  expense(cheque, "2025-03-01", "Late fee");        // not a credit card
  expense(card, "2025-02-27", "Late payment fee");  // before 28 February
  EXPECT_EQ(fill().payment_history, "on-time");

  expense(card, "2025-02-28", "LATE payment fee");  // on the cut-off
  expense(card, "2025-06-10", "Penalty: returned debit");
  EXPECT_EQ(fill().payment_history, "mostly-on-time");
  // A third match leaves the band of one or two; the loop below makes it six, past the band that
  // ends at five.
  expense(card, "2025-06-11", "late fee");
  EXPECT_EQ(fill().payment_history, "sometimes-late");
  for (int i = 0; i < 3; ++i) expense(card, "2025-07-01", "late fee");
  EXPECT_EQ(fill().payment_history, "often-late");
}

TEST_F(CreditAutofillTest, CreditMixCountsKindsAcrossCards) {
  account("credit", 1000);
  EXPECT_EQ(fill().credit_mix, "1");
  account("Home Loan", std::nullopt);  // a custom type, read as home-loan
  account("mortgage", std::nullopt);   // the same kind again
  EXPECT_EQ(fill().credit_mix, "2");
  account("store_account", std::nullopt);
  EXPECT_EQ(fill().credit_mix, "3+");

  execute(db, "DELETE FROM accounts WHERE type <> 'checking'");
  account("cheque", 500);  // a limit makes it a credit card, but it is no kind of credit
  // No kind is left to count, so this is the lower bound of 1 and not a count.
  EXPECT_EQ(fill().credit_mix, "1");
}

}  // namespace
}  // namespace quor::tools
