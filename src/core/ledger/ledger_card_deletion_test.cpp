/*
 * Checks that deleting a card removes the rows that exist only for it, detaches the records that
 * stand alone and changes nothing if any step fails. SetUp gives one card a row in each table
 * concerned, plus a transfer with a second card that survives. The tests compare JSON snapshots of
 * those tables taken before and after the deletion, so an unexpected change in a kept table shows
 * up too. Another test empties the card list and runs the schema bootstrap again.
 */
#include "core/ledger/ledger_card_deletion.h"

#include "core/ledger/ledger_documents.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/ledger/ledger_transfers.h"
#include "core/sqlite/query.h"

namespace quor {
namespace {

class CardDeletion : public testing::LedgerTest {
 protected:
  std::int64_t closing = 0, other = 0, car = 0;
  void SetUp() override {
    LedgerTest::SetUp();
    closing = card("Closing");
    other = card("Other", 10);
    const std::string c = std::to_string(closing);
    const std::int64_t spent = add(entry("2025-01-05", -30, closing));
    add_document(db, NewDocument{spent, "s", "slip.png", "image/png", 1, "/docs/slip.png"});
    add(entry("2025-01-06", -4, other));
    TransferInput transfer;
    transfer.date = "2025-01-07";
    transfer.from_account_id = other;
    transfer.to_account_id = closing;
    transfer.amount = 100;
    // This puts a leg of -100 on Other, which then stands at 10 - 4 - 100 = -94 until the deletion
    // takes that leg away.
    create_transfer(db, transfer);
    execute(db, "INSERT INTO budgets (category, monthly_limit, account_id) VALUES ('Food', 1, ?)",
            {closing});
    execute(db,
            "INSERT INTO recurring_transactions (description, amount, type, account_id,"
            " next_due_date) VALUES ('Gym', 1, 'expense', ?, '2025-02-01')",
            {closing});
    execute(db, "INSERT INTO debit_orders (name, account_id, amount) VALUES ('Gym', ?, 1)",
            {closing});
    execute(db, "INSERT INTO savings_goals (name, target_amount, account_id) VALUES ('Car', 1, ?)",
            {closing});
    execute(db,
            "INSERT INTO tfsa_contributions (date, amount, account_id) VALUES ('2025-01-01', 1, ?)",
            {closing});
    // The id is kept because the value history, repair and policy below refer to the asset, not to
    // the card. They must survive when the asset loses its card.
    car =
        execute(
            db,
            "INSERT INTO assets (name, purchase_date, account_id) VALUES ('Car', '2024-01-01', ?)",
            {closing})
            .last_insert_id;
    execute(db,
            "INSERT INTO asset_value_history (asset_id, value, recorded_date) VALUES (?, 1, "
            "'2024-06-01')",
            {car});
    execute(
        db,
        "INSERT INTO asset_repairs (asset_id, date, description) VALUES (?, '2024-07-01', 'Tyres')",
        {car});
    execute(db,
            "INSERT INTO insurance_policies (name, provider, asset_id) VALUES ('Cover', 'Ins', ?)",
            {car});
  }

  // Every table a card deletion may touch.
  Json everything() {
    // Rows are read in rowid order, so two snapshots of unchanged tables compare equal.
    Json all = Json::object();
    for (const char* table :
         {"accounts", "transactions", "documents", "budgets", "recurring_transactions",
          "debit_orders", "savings_goals", "tfsa_contributions", "assets", "asset_value_history",
          "asset_repairs", "insurance_policies", "app_meta"})
      all[table] = rows(std::string("SELECT * FROM ") + table + " ORDER BY rowid");
    return all;
  }
};

TEST_F(CardDeletion, RemovesWhatBelongsToTheCardAndDetachesWhatStandsAlone) {
  const Json before = everything();
  EXPECT_EQ(delete_account_cascade(db, closing), (std::vector<std::string>{"/docs/slip.png"}));
  const Json after = everything();
  // The partner leg on the other card went too: that card is back to its own rows.
  EXPECT_EQ(rows("SELECT amount FROM transactions"), Json::parse(R"([{"amount":-4.0}])"));
  // Cards are listed oldest first, so the last one is Other: 10 - 4 = 6 once the transfer leg is
  // gone.
  EXPECT_EQ(list_accounts_with_balances(db).back().balance, 6);
  for (const char* gone : {"documents", "budgets", "recurring_transactions", "debit_orders"})
    EXPECT_EQ(after[gone].size(), 0u) << gone;
  for (const char* detached : {"savings_goals", "tfsa_contributions", "assets"}) {
    // Stops the test here if the row is missing, since the next line indexes into the array.
    ASSERT_EQ(after[detached].size(), 1u) << detached;
    EXPECT_EQ(after[detached][0]["account_id"], nullptr) << detached;
  }
  for (const char* kept :
       {"asset_value_history", "asset_repairs", "insurance_policies", "app_meta"})
    EXPECT_EQ(after[kept], before[kept]) << kept;
  // Other and the card the fixture already held; SetUp added two and one of them was deleted.
  EXPECT_EQ(count("accounts"), 2);
}

TEST_F(CardDeletion, DeletingEveryCardBringsNoSeededCardBack) {
  // The loop walks a list read beforehand, so deleting cards doesn't disturb it.
  for (const Account& a : list_accounts(db)) delete_account_cascade(db, a.id);
  EXPECT_EQ(count("accounts"), 0);
  // A second bootstrap finds no cards at all, the state in which a seeded card could come back.
  bootstrap_schema(db);
  EXPECT_EQ(count("accounts"), 0);
}

TEST_F(CardDeletion, AFailureAtTheLastStepLeavesEverythingAsItWas) {
  const Json before = everything();
  // The card row is deleted last, so the refusal strikes when every other delete and detach has
  // already run and must be rolled back. A TEMP trigger belongs to this connection and isn't
  // stored in the database file.
  execute(db,
          "CREATE TEMP TRIGGER refuse BEFORE DELETE ON accounts"
          " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_THROW(delete_account_cascade(db, closing), std::exception);
  EXPECT_EQ(everything(), before);
}

}  // namespace
}  // namespace quor
