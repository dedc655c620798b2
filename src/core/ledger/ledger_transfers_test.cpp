/*
 * These tests run transfers against a test database and check the stored rows as well as the
 * returned values. A typical test creates a pair, finds one of its legs by key or by card, hands
 * that leg to an edit or a delete, and then reads the table again. Since the paying leg is
 * inserted first, reading by id puts it at index 0 and the receiving leg at index 1. The refusal
 * and failure tests compare full snapshots of the table, so a half-done write would show up as a
 * difference.
 */
#include "core/ledger/ledger_transfers.h"

#include "core/database/database_test_fixture.h"
#include "core/ledger/ledger_card_deletion.h"
#include "core/ledger/ledger_test_fixture.h"

#include <functional>
#include <limits>
#include <regex>
#include <stdexcept>

namespace quor {
namespace {

// Gives each test two cards of its own, so a leg can be told from its partner by account as well
// as by sign.
class Transfers : public testing::LedgerTest {
 protected:
  std::int64_t from = 0, to = 0;
  void SetUp() override {
    // Overriding SetUp replaces the base class's version, so it has to be called here, before the
    // cards are added.
    LedgerTest::SetUp();
    from = card("Cheque");
    to = card("Savings");
  }
  // The direction and the date are fixed; a test that needs another card changes the returned
  // value before using it.
  TransferInput transfer(double amount, const std::string& description = "Transfer") {
    TransferInput t;
    t.date = "2025-03-10";
    t.from_account_id = from;
    t.to_account_id = to;
    t.amount = amount;
    t.description = description;
    return t;
  }
  // Leaves out ids, versions and pair keys, which differ between pairs, so a row can be compared
  // with a literal.
  Json legs() {
    return rows(
        "SELECT account_id, amount, type, category, description, date FROM transactions"
        " WHERE type = 'transfer' ORDER BY id");
  }
  // Use it while the card has a single transfer leg: the query has no ORDER BY, so with several
  // legs it would not say which one it returns.
  std::int64_t leg_id(std::int64_t card) {
    return value("SELECT id FROM transactions WHERE type = 'transfer' AND account_id = " +
                 std::to_string(card))
        .get<std::int64_t>();
  }
};

TEST_F(Transfers, TwoLegsWithOneFreshKey) {
  // The minus sign must not reverse the transfer: -250 is stored as -250 on the paying card and
  // +250 on the receiving one, just as 250 would be.
  const std::string key = create_transfer(db, transfer(-250, ""));
  EXPECT_TRUE(std::regex_match(
      key, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << key;
  // This adds a second pair, so four legs exist from here on. The count below therefore filters by
  // the first key, and indexes 0 and 1 still mean the first pair.
  EXPECT_NE(create_transfer(db, transfer(1)), key);
  EXPECT_EQ(value("SELECT COUNT(*) FROM transactions WHERE transfer_pair_id = '" + key + "'"), 2);
  // The paying leg first; an empty description is kept as it is.
  EXPECT_EQ(legs()[0], Json::parse(R"({"account_id":2,"amount":-250.0,"type":"transfer",
                                       "category":"Transfer","description":"","date":"2025-03-10"})"));
  EXPECT_EQ(legs()[1]["amount"], 250.0);
  EXPECT_EQ(legs()[1]["account_id"], to);
}

TEST_F(Transfers, DeletingOneLegDeletesBoth) {
  create_transfer(db, transfer(100));
  // Names only the receiving leg; the paying leg has to go with it.
  delete_transaction(db, shown(leg_id(to)));
  EXPECT_EQ(legs().size(), 0u);

  create_transfer(db, transfer(100));
  const std::int64_t other = add(entry("2025-03-11", -7, from));
  const std::int64_t kept = add(entry("2025-03-11", -8, from));
  // Two rows are named but three go: the paying leg, its unnamed partner and the ordinary entry.
  // The entry left out of the list must survive.
  std::optional<Deletion> bulk = delete_transactions(db, shown({leg_id(from), other}));
  EXPECT_EQ(bulk->result.rows_affected, 3);
  EXPECT_EQ(count("transactions"), 1);
  EXPECT_EQ(value("SELECT id FROM transactions"), kept);

  create_transfer(db, transfer(100));
  // With both legs named, each is already the other's partner, and neither may be counted twice:
  // two legs and one entry make 3.
  EXPECT_EQ(delete_transactions(db, shown({leg_id(from), leg_id(to), kept}))->result.rows_affected,
            3);

  const std::string key = create_transfer(db, transfer(100));
  delete_transaction(db, leg_of(key));
  EXPECT_EQ(count("transactions"), 0);
}

TEST_F(Transfers, UpdateReplacesThePairUnderANewKey) {
  const std::string old_key = create_transfer(db, transfer(100));
  // Unlike a create, which keeps an empty description, an edit turns it into "Transfer". The sign
  // is dropped here too, so -40 gives the legs -40 and +40.
  TransferReplacement replaced = update_transfer(db, leg_of(old_key), transfer(-40, ""));
  EXPECT_NE(replaced.transfer_pair_id, old_key);
  Json now = legs();
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0]["amount"], -40.0);
  EXPECT_EQ(now[1]["amount"], 40.0);
  EXPECT_EQ(now[0]["description"], "Transfer");
  // A leg that lost its partner is replaced by a whole pair.
  execute(db, "DELETE FROM transactions WHERE amount > 0");
  // Only the paying leg is left at this point. Two rows afterwards mean that it was removed and a
  // full pair inserted; had it stayed, there would be three.
  update_transfer(db, shown(leg_id(from)), transfer(15));
  EXPECT_EQ(legs().size(), 2u);
}

// A page that still shows a leg as it was before another window edited, deleted or changed it
// holds the leg's old id and version: whatever it does with them is refused, and nothing
// changes. An edit gives the pair new rows, so the legs it replaced are gone.
TEST_F(Transfers, AStaleEditOrDeleteIsRefused) {
  // Each of these records is taken before the change that makes it stale, as a page opened earlier
  // would hold it.
  const ShownRecord edited = leg_of(create_transfer(db, transfer(100)));
  const std::string key = update_transfer(db, edited, transfer(40)).transfer_pair_id;
  const ShownRecord deleted = leg_of(create_transfer(db, transfer(7)));
  delete_transaction(db, deleted);
  const ShownRecord changed = leg_of(key);
  // Sets the id to itself, so no value the user sees differs, yet the row must count as changed:
  // the cases below expect the "changed" text, not the "gone" one.
  execute(db, "UPDATE transactions SET id = id WHERE id = ?", {changed.id});
  // Taken after all the preparation, so the comparison at the end covers nothing but the refused
  // calls.
  const Json now = rows("SELECT * FROM transactions ORDER BY id");
  const struct {
    const char* name;
    std::function<void()> act;
    const char* refusal;
  } cases[] = {
      {"edit of the edited pair", [&] { update_transfer(db, edited, transfer(5)); },
       records::transaction.gone},
      {"delete of the edited pair", [&] { delete_transaction(db, edited); },
       records::transaction.gone},
      {"edit of a deleted pair", [&] { update_transfer(db, deleted, transfer(5)); },
       records::transaction.gone},
      {"edit of a changed leg", [&] { update_transfer(db, changed, transfer(5)); },
       records::transaction.changed},
      {"delete of a changed leg", [&] { delete_transaction(db, changed); },
       records::transaction.changed},
  };
  for (const auto& c : cases) EXPECT_EQ(testing::refusal_of(c.act), c.refusal) << c.name;
  EXPECT_EQ(rows("SELECT * FROM transactions ORDER BY id"), now);
}

TEST_F(Transfers, AFailingUpdateLeavesTheOldPair) {
  // The card is created and later deleted to get an id that was once valid but no longer belongs
  // to a row.
  const std::int64_t gone = card("Closed");
  const std::string key = create_transfer(db, transfer(100));
  const Json before = rows("SELECT * FROM transactions ORDER BY id");
  delete_account_cascade(db, gone);
  TransferInput moved = transfer(60);
  moved.to_account_id = gone;  // the receiving leg's insert fails on the card's foreign key
  // By the time the receiving leg fails, the paying leg has already been inserted, so the rollback
  // has to undo that insert as well as bring back the old pair.
  EXPECT_THROW(update_transfer(db, leg_of(key), moved), std::exception);
  EXPECT_EQ(rows("SELECT * FROM transactions ORDER BY id"), before);
}

TEST_F(Transfers, RefusesAnAmountThatIsNotFinite) {
  // Infinity has no cents and would spoil each sum it entered; the count below checks that not
  // even one leg was written.
  EXPECT_THROW(create_transfer(db, transfer(std::numeric_limits<double>::infinity())),
               std::invalid_argument);
  EXPECT_EQ(count("transactions"), 0);
}

}  // namespace
}  // namespace quor
