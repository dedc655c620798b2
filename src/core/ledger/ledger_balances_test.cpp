// Balances come from the totals the store keeps by triggers (`transaction_totals`); after every
// kind of write they must equal the starting balance plus the full sum of the card's rows.
#include "core/database/derived_tables_expect.h"
#include "core/ledger/ledger_card_deletion.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/ledger/ledger_transfers.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

#include <functional>
#include <stdexcept>

namespace quor {
namespace {

// Adds one check to the ledger fixture, to be run after every write. It reads balances the way the
// app lists them and recomputes each one from the rows, so the two paths can't drift apart
// unnoticed.
class KeptBalances : public testing::LedgerTest {
 protected:
  void expect_full_sums() {
    for (const AccountWithBalance& card : list_accounts_with_balances(db)) {
      SCOPED_TRACE(card.name);
      // TOTAL, unlike SUM, gives 0.0 rather than NULL when a card has no rows, and its result is a
      // float, so std::get<double> holds. Savings needs this after the first step, when nothing is
      // booked on it yet.
      const SqlValue sum = select_value(
          db, "SELECT TOTAL(amount) FROM transactions WHERE account_id = ?", {card.id});
      // Amounts such as -0.1 and -0.2 have no exact binary form, so the raw sum can miss the
      // rounded balance by a hair. The tolerance absorbs that and stays far below a cent.
      EXPECT_NEAR(card.balance, card.starting_balance + std::get<double>(sum), 1e-9);
    }
    testing::expect_derived_in_step(db, "oun");
  }
};

// The steps share one database and run in table order, each on the rows the earlier ones left. The
// ids and the pair key live outside the table because later steps edit or delete what earlier ones
// wrote.
TEST_F(KeptBalances, EqualTheFullSumAfterEveryKindOfWrite) {
  const std::int64_t cheque = card("Cheque", 100);
  const std::int64_t savings = card("Savings", 2500.5);
  const std::int64_t closing = card("Closing");
  std::int64_t coffee = 0, rent = 0;
  std::string pair;
  struct Write {
    const char* name;
    std::function<void()> run;
  };
  const Write writes[] = {
      {"add",
       [&] {
         // Cheque becomes 100 - 0.1 - 0.2 = 99.7. The row without a card must count towards no
         // balance.
         coffee = add(entry("2025-01-31", -0.1, cheque, "Coffee"));
         rent = add(entry("2025-02-01", -0.2, cheque, "Rent"));
         add(entry("2025-02-01", 0.3, std::nullopt, "No card"));
         add(entry("2025-02-03", -7, closing, "Closing fee"));
       }},
      {"edit amount, card, type, category, store and date",
       [&] {
         // Moving the row must take -0.1 off Cheque, giving 99.8, and put 40.25 on Savings, giving
         // 2540.75.
         TransactionEdit edit = entry("2025-03-15", 40.25, savings, "Coffee refund");
         edit.category = "Refunds";
         edit.store = "Spar";
         update_transaction(db, shown(coffee), edit);
       }},
      {"edit the description only",
       [&] {
         TransactionEdit edit = entry("2025-02-01", -0.2, cheque, "Rent, February");
         update_transaction(db, shown(rent), edit);
       }},
      {"transfer",
       [&] {
         pair = create_transfer(db, {"2025-02-10", cheque, savings, 99.99, "Float"});
       }},
      {"transfer edited",
       [&] {
         // The direction turns round, so the old legs must be undone in full: Cheque 99.8 + 12.34
         // = 112.14, Savings 2540.75 - 12.34 = 2528.41. The returned key is kept because the next
         // step looks up its leg by it.
         pair = update_transfer(db, leg_of(pair), {"2025-02-11", savings, cheque, 12.34, "Back"})
                    .transfer_pair_id;
       }},
      {"one leg deleted: both go", [&] { delete_transaction(db, leg_of(pair)); }},
      {"delete one", [&] { delete_transaction(db, shown(rent)); }},
      {"delete several",
       [&] {
         const std::int64_t a = add(entry("2025-04-01", -3, cheque));
         const std::int64_t b = add(entry("2025-04-02", -4, savings));
         delete_transactions(db, shown({a, b}));
       }},
      {"many at once, into cells already counted and new ones",
       [&] {
         add_transactions(db, {entry("2025-02-01", -5, cheque, "Rent top-up"),
                               entry("2025-07-01", 9, savings, "Interest counted"),
                               entry("2025-07-01", 1, std::nullopt, "Found")});
       }},
      {"more at once than one statement writes, rows of many cells",
       [&] {
         std::vector<TransactionInput> rows;
         // Months run from 1 to 9 and days from 10 to 19, so each date is valid; i = 249 gives
         // 2025-07-19, -62.25 on Savings. The differing divisors mix cards, stores, categories and
         // flags.
         for (int i = 0; i < 250; ++i) {
           TransactionInput row =
               entry("2025-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10),
                     i % 7 == 0 ? 12.5 : -0.25 * i, i % 3 == 0 ? std::optional(savings) : cheque,
                     "Bulk " + std::to_string(i) + " count");
           if (i % 4 == 0) row.store = "Spar";
           if (i % 5 == 0) row.category = std::nullopt;
           row.is_atm = i % 11 == 0;
           row.is_fee = i % 13 == 0;
           rows.push_back(row);
         }
         add_transactions(db, rows);
         // The highest id must carry the last description, which shows that the batch keeps its
         // input order.
         const SqlValue last = select_value(db,
                                            "SELECT description FROM transactions"
                                            " WHERE id = (SELECT MAX(id) FROM transactions)");
         EXPECT_EQ(last, SqlValue("Bulk 249 count"));
       }},
      {"card deleted with its rows", [&] { delete_account_cascade(db, closing); }},
      {"the pages' own SQL on another connection",
       [&] {
         // The totals must follow writes that bypass this connection and the ledger functions. The
         // row enters at -1.5 and is then tripled, so Cheque ends 4.5 lower.
         Connection other(dir.path() / "ploverbook.db");
         execute(other,
                 "INSERT INTO transactions (date, description, amount, type, account_id)"
                 " VALUES ('2025-05-01', 'Raw', -1.5, 'expense', ?)",
                 {cheque});
         execute(other, "UPDATE transactions SET amount = amount * 3 WHERE description = 'Raw'");
       }},
      {"a write rolled back",
       [&] {
         // The throw comes after the insert, so the rollback has a row and a changed total to
         // undo.
         auto failing = [&] {
           add(entry("2025-06-01", -1000, cheque));
           throw std::runtime_error("stop");
         };
         EXPECT_THROW(with_transaction(db, failing), std::runtime_error);
       }},
  };
  for (const Write& write : writes) {
    SCOPED_TRACE(write.name);
    write.run();
    expect_full_sums();
  }
}

}  // namespace
}  // namespace quor
