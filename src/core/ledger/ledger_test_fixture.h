/*
 * Gives each ledger test its own database in a temporary directory, with short helpers to build
 * input, store it and read results back. Tests usually create a card, pass entry() to add(), then
 * check through value(), count() or points(). The helpers share the one connection `db`.
 */
#pragma once

#include "core/database/bootstrap.h"
#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_transactions.h"
#include "core/sqlite/json_values.h"
#include "core/store/shown_test_fixture.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace quor::testing {

// A new database with the whole schema, the seeded "Main Account" as card 1, and helpers to
// put rows on it.
class LedgerTest : public ::testing::Test {
 protected:
  // Declared before db, which opens its file inside it; members are destroyed in reverse order, so
  // the connection goes first.
  TempDir dir;
  Connection db{dir.path() / "ploverbook.db"};

  // A derived fixture with its own SetUp must call this one before using any helper, since the
  // tables come from here.
  void SetUp() override { bootstrap_schema(db); }

  std::int64_t card(const std::string& name, double starting_balance = 0) {
    NewAccount account;
    account.name = name;
    account.type = "checking";
    account.color = "#123456";
    account.starting_balance = starting_balance;
    return create_account(db, account).last_insert_id;
  }

  static TransactionInput entry(const std::string& date, double amount,
                                std::optional<std::int64_t> card,
                                const std::string& description = "Entry") {
    TransactionInput input;
    input.date = date;
    input.description = description;
    input.amount = amount;
    // The type follows the sign: -100 is an expense, while 0 counts as income.
    input.type = amount < 0 ? "expense" : "income";
    input.account_id = card;
    return input;
  }

  std::int64_t add(const TransactionInput& input) {
    return add_transaction(db, input).last_insert_id;
  }

  // A row as a page shows it now: its id and version.
  ShownRecord shown(std::int64_t id) { return shown_now(db, records::transaction, id); }
  // Versions are read at the time of the call, so take them after the last change to the rows.
  std::vector<ShownRecord> shown(std::initializer_list<std::int64_t> ids) {
    std::vector<ShownRecord> rows;
    for (std::int64_t id : ids) rows.push_back(shown(id));
    return rows;
  }
  // The first leg of a transfer pair as shown.
  ShownRecord leg_of(const std::string& pair) {
    // The paying leg is inserted first, so it has the lower id.
    return shown(std::get<std::int64_t>(
        select_value(db, "SELECT MIN(id) FROM transactions WHERE transfer_pair_id = ?", {pair})));
  }

  Json rows(const std::string& sql) { return select_records(db, sql); }
  // Takes one value from the first row, so the query should select a single column; at(0) throws
  // when there are no rows.
  Json value(const std::string& sql) { return rows(sql).at(0).begin().value(); }
  std::int64_t count(const std::string& table) {
    return value("SELECT COUNT(*) FROM " + table).get<std::int64_t>();
  }
  double points(std::int64_t card) {
    return value("SELECT loyalty_points FROM accounts WHERE id = " + std::to_string(card))
        .get<double>();
  }
  void set_points(std::int64_t card, double points) {
    LoyaltySettings loyalty;
    loyalty.points = points;
    set_account_loyalty(db, card, loyalty);
  }
};

}  // namespace quor::testing
