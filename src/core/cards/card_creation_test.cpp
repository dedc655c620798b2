/*
 * Tests the checks on the new card form and what a created card holds in the table. Most tests
 * create a card and read its row back, while the table of checks uses check_new_card alone and
 * writes nothing. Triggers on the accounts table serve two ends: they log which detail columns
 * were updated, and they make a late write fail to show that no card is left behind.
 */
#include "core/cards/card_creation.h"

#include "core/ledger/ledger_test_fixture.h"
#include "core/sqlite/query.h"

namespace quor {
namespace {

class CardCreationTest : public testing::LedgerTest {
 protected:
  // Fills in name and type and leaves the rest at the form's own defaults, so a test states just
  // what it is about.
  static NewCardForm form(const std::string& name, const std::string& type = "checking") {
    NewCardForm f;
    f.name = name;
    f.type = type;
    return f;
  }

  // Creates the card and returns its row. If the form was refused, value() throws and the test
  // ends here instead of reading some other row.
  Json created_row(const NewCardForm& f) {
    CardCreation created = create_card(db, f);
    EXPECT_EQ(created.check_message, std::nullopt);
    return rows(
               "SELECT name, type, color, starting_balance, purpose, segment, loyalty_program,"
               " loyalty_points, points_expiry, points_conversion_rate, overdraft_limit,"
               " credit_limit, min_payment_amount, min_payment_due_date, spending_limit, hidden"
               " FROM accounts WHERE id = " +
               std::to_string(created.id.value()))
        .at(0);
  }

  // Records every write of the detail columns, so a test can tell a NULL written from a NULL
  // left alone.
  void log_detail_writes() {
    execute(db, "CREATE TABLE writes (what TEXT)");
    // An update trigger fires when its column is named in an UPDATE, even if the value stays the
    // same, so NULL written over NULL is logged. Inserts are not logged.
    for (const char* column : {"credit_limit", "overdraft_limit", "loyalty_points"})
      execute(db, std::string("CREATE TRIGGER log_") + column + " AFTER UPDATE OF " + column +
                      " ON accounts BEGIN INSERT INTO writes VALUES ('" + column + "'); END");
  }
  Json writes() { return rows("SELECT what FROM writes"); }
};

TEST_F(CardCreationTest, ANameAloneStoresTheFormsDefaults) {
  // The blanks around the name are trimmed. The empty starting balance becomes 0.0, whereas the
  // empty purpose and limits become NULL.
  EXPECT_EQ(created_row(form(" Day to day ")), Json::parse(R"({
    "name": "Day to day", "type": "checking", "color": "#3ddcff", "starting_balance": 0.0,
    "purpose": null, "segment": "personal", "loyalty_program": null, "loyalty_points": 0.0,
    "points_expiry": null, "points_conversion_rate": 100.0, "overdraft_limit": null,
    "credit_limit": null, "min_payment_amount": null, "min_payment_due_date": null,
    "spending_limit": null, "hidden": 0})"));
}

TEST_F(CardCreationTest, ChecksRunInOrderAndStopAtTheFirstFailure) {
  struct Case {
    std::string type;
    std::function<void(NewCardForm&)> fill;
    std::optional<std::string> message;
  };
  // A message of nullopt marks a form that must pass. Several cases repeat a bad text under
  // another type, to show whether its check depends on the type.
  const std::vector<Case> cases = {
      {"checking", [](auto& f) { f.name = "   "; }, "Please enter a card name."},
      {"checking",
       [](auto& f) {
         // Two fields are wrong here, and the name is the one reported because it is checked
         // first.
         f.name = "";
         f.spending_limit = "0";
       },
       "Please enter a card name."},
      {"checking", [](auto& f) { f.starting_balance = "."; }, "Starting balance must be a number."},
      // The money filter lets no sign through, so a negative starting balance is no number.
      {"checking", [](auto& f) { f.starting_balance = "-5"; },
       "Starting balance must be a number."},
      {"checking", [](auto& f) { f.starting_balance = "12."; }, std::nullopt},
      {"checking", [](auto& f) { f.overdraft_limit = "-0.01"; },
       "Overdraft limit must be a non-negative number."},
      {"checking", [](auto& f) { f.overdraft_limit = "1e999"; },
       "Overdraft limit must be a non-negative number."},
      // The overdraft is a money field like the others: an exponent is no number, a decimal
      // comma is one.
      {"checking", [](auto& f) { f.overdraft_limit = "1e3"; },
       "Overdraft limit must be a non-negative number."},
      {"checking", [](auto& f) { f.overdraft_limit = "1 000,50"; }, std::nullopt},
      {"credit", [](auto& f) { f.credit_limit = "2 000 000 000 000"; }, "Amount is too large."},
      // Checked whatever the type, though stored for checking and credit only.
      {"savings", [](auto& f) { f.overdraft_limit = "-1"; },
       "Overdraft limit must be a non-negative number."},
      {"credit", [](auto& f) { f.credit_limit = "0"; }, "Credit limit must be a positive number."},
      {"credit", [](auto& f) { f.min_payment = "."; },
       "Minimum payment must be a non-negative number."},
      {"credit", [](auto& f) { f.min_payment = "0"; }, std::nullopt},
      {"savings", [](auto& f) { f.credit_limit = "."; }, std::nullopt},
      {"checking", [](auto& f) { f.spending_limit = "0"; },
       "Spending limit must be a positive number."},
      {"wallet", [](auto& f) { f.points_balance = "."; },
       "Points balance must be a non-negative number."},
      {"checking", [](auto& f) { f.points_balance = "."; }, std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh form for every case, so one case's bad text cannot reach the next.
    NewCardForm f = form("Card", c.type);
    c.fill(f);
    EXPECT_EQ(check_new_card(f), c.message) << c.type << " " << c.message.value_or("passes");
  }
  NewCardForm refused = form("Card");
  refused.spending_limit = "0";
  EXPECT_EQ(create_card(db, refused).id, std::nullopt);
  // The one account is the fixture's own, so the refused card was not inserted.
  EXPECT_EQ(count("accounts"), 1);
}

TEST_F(CardCreationTest, ACreditCardWithEmptyTermsWritesItsThreeNulls) {
  log_detail_writes();
  NewCardForm f = form("Visa", "credit");
  Json row = created_row(f);
  EXPECT_EQ(row["credit_limit"], nullptr);
  EXPECT_EQ(row["min_payment_amount"], nullptr);
  EXPECT_EQ(row["min_payment_due_date"], nullptr);
  // The single entry shows that the empty terms were written. The empty overdraft limit was
  // skipped, and no loyalty is written for a credit card.
  EXPECT_EQ(writes(), Json::parse(R"([{"what": "credit_limit"}])"));

  // The same form is filled in further and creates a second card; the first stays as it was.
  f.credit_limit = "50000";
  f.min_payment = "0";
  f.due_date = "2026-09-25";
  // A credit card keeps its overdraft limit, as a checking one does.
  f.overdraft_limit = "2000";
  row = created_row(f);
  EXPECT_EQ(row["credit_limit"], 50000.0);
  EXPECT_EQ(row["min_payment_amount"], 0.0);
  EXPECT_EQ(row["min_payment_due_date"], "2026-09-25");
  EXPECT_EQ(row["overdraft_limit"], 2000.0);
}

TEST_F(CardCreationTest, DetailsOfAnotherTypeAreNotStored) {
  log_detail_writes();
  // An overdraft typed while the type was checking, then the type switched to savings.
  NewCardForm f = form("Pocket", "savings");
  // The overdraft limit, credit limit and program belong to other types and must be dropped
  // without a message. The spending limit applies to every type and is kept.
  f.overdraft_limit = "500";
  f.credit_limit = "1000";
  f.loyalty_program = "Clicks";
  f.spending_limit = "300";
  Json row = created_row(f);
  EXPECT_EQ(row["overdraft_limit"], nullptr);
  EXPECT_EQ(row["credit_limit"], nullptr);
  EXPECT_EQ(row["loyalty_program"], nullptr);
  EXPECT_EQ(row["spending_limit"], 300.0);
  // An empty log means that not even a NULL was written to the three watched columns. The spending
  // limit has no trigger, so its write does not show here.
  EXPECT_EQ(writes(), Json::array());
}

TEST_F(CardCreationTest, AWalletAlwaysGetsItsLoyaltyWithRate100) {
  NewCardForm f = form("ClubCard", "wallet");
  f.purpose = "loyalty";
  f.segment = "business";
  f.color = "#fbbf24";
  // With the loyalty fields left empty the wallet still gets 0 points, and a rate the form has no
  // field for.
  Json row = created_row(f);
  EXPECT_EQ(row["loyalty_points"], 0.0);
  EXPECT_EQ(row["points_conversion_rate"], 100.0);
  EXPECT_EQ(row["purpose"], "loyalty");
  EXPECT_EQ(row["segment"], "business");
  EXPECT_EQ(row["color"], "#fbbf24");

  f.loyalty_program = "Clicks ClubCard";
  f.points_balance = "1250.5";
  f.points_expiry = "2026-12-31";
  row = created_row(f);
  EXPECT_EQ(row["loyalty_program"], "Clicks ClubCard");
  EXPECT_EQ(row["loyalty_points"], 1250.5);
  EXPECT_EQ(row["points_expiry"], "2026-12-31");
}

// A failed later step used to leave the card of the first behind, so a retry made a second.
TEST_F(CardCreationTest, AFailureAfterTheInsertLeavesNoCard) {
  // The spending limit is the last detail written, so the insert and the credit terms have already
  // run when this trigger aborts.
  execute(db,
          "CREATE TRIGGER full AFTER UPDATE OF spending_limit ON accounts"
          " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  NewCardForm f = form("Cheque", "credit");
  f.credit_limit = "1000";
  f.spending_limit = "100";
  EXPECT_ANY_THROW(create_card(db, f));
  // Still the fixture's account alone: the inserted row was rolled back with the failed step.
  EXPECT_EQ(count("accounts"), 1);

  // With an empty spending limit that update is not made and the trigger stays quiet, so the same
  // form now adds exactly one card.
  f.spending_limit = "";
  EXPECT_TRUE(create_card(db, f).id);
  EXPECT_EQ(count("accounts"), 2);
}

}  // namespace
}  // namespace quor
