/*
 * Tests the card settings saves against a real accounts table, reading the row of account 1 back
 * after the calls. The refusals are checked twice over, by the message returned and by the row
 * being unchanged. The accepted saves follow a value through being set, cleared and replaced by a
 * default. The last test makes the second of two writes fail, to show that the first is undone.
 */
#include "core/cards/accounts_page_saves.h"

#include "core/ledger/ledger_test_fixture.h"

namespace quor {
namespace {

class CardSaves : public testing::LedgerTest {
 protected:
  // Returns the named columns of account 1 as a JSON object, where a NULL compares equal to
  // nullptr. The at(0) throws if the row is gone.
  Json stored(const std::string& columns) {
    return rows("SELECT " + columns + " FROM accounts WHERE id = 1").at(0);
  }
};

TEST_F(CardSaves, AFailedCheckAnswersItsMessageAndWritesNothing) {
  // Values are stored first so that a stray write would show. The refused rates come with simple
  // and daily against the stored compound and monthly, so even a write of the type alone would
  // change the row.
  set_account_overdraft_limit(db, 1, 500);
  set_account_interest(db, 1, 7.5, "compound", "monthly");
  set_account_credit_monthly_payment(db, 1, 900);
  struct Case {
    const char* text;
    // The lambdas take just the text under test, which lets saves with different parameters share
    // one loop.
    std::function<CheckMessage(const std::string&)> save;
    const char* message;
  };
  // The texts fail by sign, by a lone point, by form or by size. A number beyond the largest
  // amount gets its own message in place of the one the save passes in.
  const Case cases[] = {
      {"-1", [&](auto& t) { return save_overdraft_limit(db, 1, t); },
       "Enter a valid, non-negative overdraft limit"},
      {".", [&](auto& t) { return save_overdraft_limit(db, 1, t); },
       "Enter a valid, non-negative overdraft limit"},
      {"1e999", [&](auto& t) { return save_overdraft_limit(db, 1, t); },
       "Enter a valid, non-negative overdraft limit"},
      {"-0.5", [&](auto& t) { return save_interest_rate(db, 1, t, "simple", "daily"); },
       "Enter a valid, non-negative rate."},
      {"12,5.5", [&](auto& t) { return save_interest_rate(db, 1, t, "simple", "daily"); },
       "Enter a valid, non-negative rate."},
      {"1 000 000 000 001", [&](auto& t) { return save_monthly_payment(db, 1, t); },
       "Amount is too large."},
      {"-20", [&](auto& t) { return save_monthly_payment(db, 1, t); },
       "Enter a valid, non-negative amount."},
      {"abc", [&](auto& t) { return save_monthly_payment(db, 1, t); },
       "Enter a valid, non-negative amount."},
      {"-5",
       [&](auto& t) {
         // The braces fill LoyaltyForm in the order program, points, expiry, conversion rate, so
         // the text under test is the points.
         return save_loyalty_info(db, 1, {"Shop", t, "", ""});
       },
       "Enter a valid, non-negative points balance."},
      // A lone point would otherwise be read as no points and wipe the balance.
      {".",
       [&](auto& t) {
         return save_loyalty_info(db, 1, {"Shop", t, "", ""});
       },
       "Enter a valid, non-negative points balance."},
      // A conversion rate that is no number is refused, not replaced by the default 100.
      {"-5",
       [&](auto& t) {
         // The points are a valid "10" here, so that the checks get past them and reach the
         // conversion rate.
         return save_loyalty_info(db, 1, {"Shop", "10", "", t});
       },
       "Enter a valid, non-negative conversion rate."},
      {".",
       [&](auto& t) {
         return save_loyalty_info(db, 1, {"Shop", "10", "", t});
       },
       "Enter a valid, non-negative conversion rate."},
  };
  set_points(1, 40);
  // The snapshot takes in every column, so a write to a column that no case names would fail the
  // comparison too. It is taken after set_points, which makes the balance of 40 part of what must
  // survive.
  const Json before = stored("*");
  for (const Case& c : cases) {
    EXPECT_EQ(c.save(c.text), std::optional<std::string>(c.message)) << c.text;
    EXPECT_EQ(stored("*"), before) << c.text;
  }
}

TEST_F(CardSaves, EmptyFieldsClearAndARateOfZeroIsNoRate) {
  // A space may group the digits and a comma may mark the decimals, so this text reads as 2500.5.
  EXPECT_EQ(save_overdraft_limit(db, 1, "2 500,50"), std::nullopt);
  EXPECT_EQ(stored("overdraft_limit")["overdraft_limit"], 2500.5);
  // Cleared right after a limit was stored, so the NULL can come from this save alone and not from
  // the state the row began in.
  EXPECT_EQ(save_overdraft_limit(db, 1, ""), std::nullopt);
  EXPECT_EQ(stored("overdraft_limit")["overdraft_limit"], nullptr);

  // The type and frequency are read back with the rate because they are stored even when the rate
  // itself becomes NULL.
  EXPECT_EQ(save_interest_rate(db, 1, "0", "simple", "daily"), std::nullopt);
  EXPECT_EQ(stored("interest_rate, interest_type, compound_frequency"),
            Json({{"interest_rate", nullptr},
                  {"interest_type", "simple"},
                  {"compound_frequency", "daily"}}));
  // Blanks around the number are ignored by the reading.
  EXPECT_EQ(save_interest_rate(db, 1, " 21.5 ", "compound", "monthly"), std::nullopt);
  EXPECT_EQ(stored("interest_rate")["interest_rate"], 21.5);

  // A payment of 0 is a value of its own and must not turn into NULL as a rate of 0 does.
  EXPECT_EQ(save_monthly_payment(db, 1, "0"), std::nullopt);
  EXPECT_EQ(stored("credit_monthly_payment")["credit_monthly_payment"], 0.0);
  EXPECT_EQ(save_monthly_payment(db, 1, ""), std::nullopt);
  EXPECT_EQ(stored("credit_monthly_payment")["credit_monthly_payment"], nullptr);
}

TEST_F(CardSaves, LoyaltyDefaultsForEmptyFields) {
  struct Case {
    LoyaltyForm form;
    Json expected;
  };
  // The cases run on the same row, one after the other, so the third also shows that an empty
  // expiry clears the "2025-06-30" stored by the second.
  const Case cases[] = {
      {{"", "", "", ""}, {nullptr, 0.0, nullptr, 100.0}},
      {{"eBucks", "1250", "2025-06-30", "10"}, {"eBucks", 1250.0, "2025-06-30", 10.0}},
      // A rate of 0 cannot convert points: the default applies.
      {{"eBucks", "7", "", "0"}, {"eBucks", 7.0, nullptr, 100.0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(save_loyalty_info(db, 1, c.form), std::nullopt);
    Json row = stored("loyalty_program, loyalty_points, points_expiry, points_conversion_rate");
    Json values = Json::array();
    // The comparison is by position: it needs the row object to iterate in the order of the
    // SELECT, which is program, points, expiry, rate.
    for (const auto& [column, value] : row.items()) values.push_back(value);
    EXPECT_EQ(values, c.expected) << c.form.points << " / " << c.form.conversion_rate;
  }
}

TEST_F(CardSaves, CreditSettingsCheckInOrderAndAcceptEmptyFields) {
  struct Case {
    CreditSettingsForm form;
    const char* message;
  };
  // In the first case all three numbers are bad and the credit limit answers. The next two each
  // mend the field that failed before, which moves the failure on by one check. The last swaps the
  // "0" for a lone point.
  const Case cases[] = {
      {{"0", "-1", "", "0"}, "Credit limit must be a positive number."},
      {{"50000", "-1", "", "0"}, "Minimum payment must be a non-negative number."},
      {{"50000", "0", "", "0"}, "Spending limit must be a positive number."},
      {{"50000", "500", "", "."}, "Spending limit must be a positive number."},
  };
  for (const Case& c : cases) EXPECT_EQ(save_credit_settings(db, 1, c.form), c.message);
  const char* columns = "credit_limit, min_payment_amount, min_payment_due_date, spending_limit";
  // The columns are still NULL although "50000" passed its own check in three of the cases: no
  // field is written until the last check has passed.
  EXPECT_EQ(stored(columns), Json({{"credit_limit", nullptr},
                                   {"min_payment_amount", nullptr},
                                   {"min_payment_due_date", nullptr},
                                   {"spending_limit", nullptr}}));

  // The minimum payment may be 0 where the two limits must be above it, so 0.0 is expected here
  // rather than NULL.
  EXPECT_EQ(save_credit_settings(db, 1, {"50000", "0", "2025-04-25", "3000"}), std::nullopt);
  EXPECT_EQ(stored(columns), Json({{"credit_limit", 50000.0},
                                   {"min_payment_amount", 0.0},
                                   {"min_payment_due_date", "2025-04-25"},
                                   {"spending_limit", 3000.0}}));
  EXPECT_EQ(save_credit_settings(db, 1, {"", "", "", ""}), std::nullopt);
  EXPECT_EQ(stored(columns), Json({{"credit_limit", nullptr},
                                   {"min_payment_amount", nullptr},
                                   {"min_payment_due_date", nullptr},
                                   {"spending_limit", nullptr}}));
}

TEST_F(CardSaves, CreditSettingsAreWrittenAllOrNothing) {
  // Gives the row known values that a rollback has to bring back.
  save_credit_settings(db, 1, {"1000", "50", "2025-04-25", "300"});
  // The second write fails after the first has run.
  execute(db,
          "CREATE TRIGGER refuse_spending_limit BEFORE UPDATE OF spending_limit ON accounts"
          " BEGIN SELECT RAISE(ABORT, 'spending limit refused'); END");
  // The terms 9000 and 90 are written before the trigger aborts the update of the spending limit.
  // Finding 1000 and 50 afterwards shows that they were undone with it.
  EXPECT_THROW(save_credit_settings(db, 1, {"9000", "90", "2025-05-25", "900"}), std::exception);
  EXPECT_EQ(stored("credit_limit, min_payment_amount, min_payment_due_date, spending_limit"),
            Json({{"credit_limit", 1000.0},
                  {"min_payment_amount", 50.0},
                  {"min_payment_due_date", "2025-04-25"},
                  {"spending_limit", 300.0}}));
}

}  // namespace
}  // namespace quor
