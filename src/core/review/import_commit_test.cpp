/*
 * Tests the import commit against a database: which rows are written, how amounts are signed and
 * flagged, and that a refusal leaves no transactions behind. The fixture class builds rows that
 * would be accepted as they stand, and each test changes just the fields it is about before
 * committing and reading the table back. The readers of typed fields need no database and are
 * tested on their own at the end.
 */
#include "core/review/import_commit.h"

#include "core/database/database_test_fixture.h"
#include "core/ledger/ledger_test_fixture.h"

#include <limits>

namespace quor {
namespace {

// Adds a row builder and a refusal helper to the ledger fixture, whose `db` the commits write to.
class ImportCommitTest : public testing::LedgerTest {
 protected:
  // Every default is valid, so a test that expects a refusal gets it from the field it changed.
  // Card 1 has to exist in the fixture's database, or each commit here would be refused.
  static ReviewedRow row(std::string description, double amount, std::string type = "expense",
                         std::string date = "2026-03-01") {
    ReviewedRow reviewed;
    reviewed.row.date = std::move(date);
    reviewed.row.description = std::move(description);
    reviewed.row.amount = amount;
    reviewed.row.type = std::move(type);
    reviewed.row.account_id = 1;
    return reviewed;
  }

  // Gives the text of the refusal, so tests can compare the exact wording the user would read.
  std::string refusal(const std::vector<ReviewedRow>& review) {
    return testing::refusal_of([&] { commit_import(db, review); });
  }
};

// Six rows go in and four come out: the blank description and the unselected row are dropped. The
// amounts are given without a sign, so the minus on the expenses comes from their type.
TEST_F(ImportCommitTest, WritesSelectedRowsWithADescriptionSigned) {
  std::vector<ReviewedRow> review = {row("Coffee", 120.50), row("Salary", 300, "income"),
                                     row("   ", 10), row("Bread", 15), row("Milk", 20)};
  review.push_back(row("Left out", 99));
  review.back().row.selected = false;
  // Index 4 is "Milk", as the blank row still takes index 2 in the review. The other rows keep an
  // empty payment method, which must be stored as null.
  review[4].row.payment_method = "Card";
  EXPECT_EQ(commit_import(db, review), 4);
  EXPECT_EQ(rows("SELECT description, amount, type, payment_method, quantity, line_note"
                 " FROM transactions ORDER BY id"),
            Json::parse(R"([
      {"description": "Coffee", "amount": -120.5, "type": "expense", "payment_method": null,
       "quantity": null, "line_note": null},
      {"description": "Salary", "amount": 300.0, "type": "income", "payment_method": null,
       "quantity": null, "line_note": null},
      {"description": "Bread", "amount": -15.0, "type": "expense", "payment_method": null,
       "quantity": null, "line_note": null},
      {"description": "Milk", "amount": -20.0, "type": "expense", "payment_method": "Card",
       "quantity": null, "line_note": null}])"));
}

// Only the first row is given a quantity and a note. The last row speaks of an ATM but is income,
// so it must stay without a flag.
TEST_F(ImportCommitTest, ReceiptRowsKeepQuantityAndNoteAndWithdrawalsAreFlagged) {
  std::vector<ReviewedRow> review = {row("Coke", 22.50), row("ATM withdrawal Sandton", 500),
                                     row("Monthly account fee", 65),
                                     row("ATM deposit", 100, "income")};
  review[0].row.quantity = 3;
  review[0].row.line_note = "3 x R7.50";
  commit_import(db, review);
  EXPECT_EQ(rows("SELECT quantity, line_note, is_atm, is_fee FROM transactions ORDER BY id"),
            Json::parse(R"([{"quantity": 3.0, "line_note": "3 x R7.50", "is_atm": 0, "is_fee": 0},
                            {"quantity": null, "line_note": null, "is_atm": 1, "is_fee": 0},
                            {"quantity": null, "line_note": null, "is_atm": 0, "is_fee": 1},
                            {"quantity": null, "line_note": null, "is_atm": 0, "is_fee": 0}])"));
}

// A statement's fee column makes a fee whatever the description reads like: the charge for a
// withdrawal counts as spending, the withdrawal itself does not.
TEST_F(ImportCommitTest, RowsFromAFeeColumnAreFees) {
  // The first two descriptions both speak of a cash withdrawal; only the fee mark set below makes
  // the second a fee instead.
  std::vector<ReviewedRow> review = {row("Cash Withdrawal", 500), row("Fee: Cash Withdrawal", 10),
                                     row("SMS Notification", 0.2)};
  review[1].row.is_fee = true;
  review[2].row.is_fee = true;
  commit_import(db, review);
  EXPECT_EQ(rows("SELECT amount, is_atm, is_fee FROM transactions ORDER BY id"),
            Json::parse(R"([{"amount": -500.0, "is_atm": 1, "is_fee": 0},
                            {"amount": -10.0, "is_atm": 0, "is_fee": 1},
                            {"amount": -0.2, "is_atm": 0, "is_fee": 1}])"));
}

// Each case but the last puts a valid row first, so a commit that wrote rows as it checked them
// would leave "Good" in the table.
TEST_F(ImportCommitTest, RefusesWithoutWritingAnything) {
  ReviewedRow good = row("Good", 10);
  ReviewedRow undated = row("Opening fee", 5, "expense", "");
  // Has the right shape but names a day that February lacks, so it is listed together with the row
  // whose date is empty.
  ReviewedRow impossible = row("Shop", 5, "expense", "2026-02-30");
  // Must not appear in the message, since rows left out are not checked.
  ReviewedRow unselected_undated = row("Ignored", 5, "expense", "");
  unselected_undated.row.selected = false;
  EXPECT_EQ(refusal({good, undated, impossible, unselected_undated}),
            "These rows have no date: \"Opening fee\", \"Shop\". Pick a date for each, or leave "
            "them out.");

  ReviewedRow typed = row("Typed", 0);
  // The typed text takes precedence over the built amount of 0, which alone would be accepted.
  typed.typed_amount = "12abc";
  EXPECT_EQ(refusal({good, typed}), "The amount of \"Typed\" must be a number: \"12abc\"");
  ReviewedRow infinite = row("Huge", std::numeric_limits<double>::infinity());
  EXPECT_EQ(refusal({good, infinite}), "The amount of \"Huge\" must be a finite number");
  // Finite but above the largest amount, so it gets past the first check and fails the second.
  ReviewedRow large = row("Large", 2e12);
  EXPECT_EQ(refusal({good, large}), "The amount of \"Large\" is too large.");

  // A card is created and deleted again to get an id that is surely no longer in the table.
  const std::int64_t gone = card("Closed");
  execute(db, "DELETE FROM accounts WHERE id = ?", {gone});
  ReviewedRow orphan = row("Orphan", 5);
  orphan.row.account_id = gone;
  EXPECT_EQ(refusal({good, orphan}),
            "The card chosen for the import no longer exists. Choose another card.");

  // A failing insert half-way undoes the rows before it.
  execute(db,
          "CREATE TRIGGER refuse BEFORE INSERT ON transactions WHEN NEW.description = 'Fails'"
          " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // 1811 is SQLite's extended result code for a constraint raised by a trigger. "Good" is inserted
  // before the trigger fires, so this case needs the rollback.
  EXPECT_EQ(refusal({good, row("Fails", 1)}), "error returned from database: (code: 1811) refused");
  // Counts over the whole test: none of the refusals above may have left a row.
  EXPECT_EQ(count("transactions"), 0);
}

// Covers the readers alone, where an accepted zero and a refused text have to be told apart.
TEST(ImportCommitTyped, ReadsEditedFields) {
  using Kind = MoneyText::Kind;
  struct Case {
    const char* typed;
    Kind kind;
    double value;
  };
  // In " 1 250,50 " the blank separates thousands and the comma is the decimal mark, giving
  // 1250.5; "1,2,3" fits no such reading.
  const Case cases[] = {
      {"", Kind::number, 0},
      {".", Kind::number, 0},  // no number reads as 0
      {"0.00", Kind::number, 0},
      {" 1 250,50 ", Kind::number, 1250.5},
      {"1,2,3", Kind::not_a_number, 0},
      {"2000000000000", Kind::too_large, 0},
  };
  for (const Case& c : cases) {
    MoneyText read = read_typed_amount(c.typed);
    EXPECT_EQ(read.kind, c.kind) << c.typed;
    // The value means something only for a number; the other cases list 0 as a filler that is not
    // compared.
    if (c.kind == Kind::number) {
      EXPECT_EQ(read.value, c.value) << c.typed;
    }
  }
  // The arrow reads through the outer optional, so these lines expect an accepted field without a
  // quantity, unlike "2.5" below, where the outer optional itself is empty.
  EXPECT_EQ(read_typed_quantity("")->quantity, std::nullopt);
  EXPECT_EQ(read_typed_quantity("0")->quantity, std::nullopt);
  EXPECT_EQ(read_typed_quantity("4")->quantity, 4);
  EXPECT_FALSE(read_typed_quantity("2.5"));
}

}  // namespace
}  // namespace quor
