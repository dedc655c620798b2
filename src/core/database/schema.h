#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quor {

// A column that an older database may lack, added with exactly this declaration.
struct ColumnAddition {
  std::string name;
  std::string declaration;
};

// What happens right after a table's CREATE, before its column checks.
enum class AfterCreate { nothing, rebuild_unique_budgets, seed_currency, seed_first_account };

struct TableStep {
  std::string name;
  std::string create_sql;  // CREATE TABLE IF NOT EXISTS ...
  std::vector<ColumnAddition> added_when_missing;
  AfterCreate after_create = AfterCreate::nothing;
  // A table of records the pages show and change one by one: each row carries a `version`
  // that every change to it moves on (record_version_trigger), so a write made from what a page
  // showed can tell whether the row is still what was shown.
  bool keeps_versions = false;
};

struct IndexStep {
  std::string name;
  std::string create_sql;  // CREATE INDEX IF NOT EXISTS ...
  // The text SQLite keeps for the index: one stored with other text is an older definition.
  std::string stored_sql;
};

// A table the store keeps from `transactions` by triggers, holding nothing of its own.
struct DerivedStep {
  std::string name;
  std::string create_sql;  // CREATE ... IF NOT EXISTS
  // The text SQLite keeps for it: one stored with other text is an older definition.
  std::string stored_sql;
  std::string clear_sql;  // empties it
  std::string fill_sql;   // fills it from every transaction
  // Adds the transactions whose id is above the one bound value; empty for the totals, which
  // a bulk write sums from the rows it adds (add_transactions_in_bulk).
  std::string add_sql;
  // Each trigger's name and its CREATE TRIGGER IF NOT EXISTS.
  std::vector<std::pair<std::string, std::string>> triggers;
};

// The 20 tables in creation order, the 14 indexes created after them, the indexes that older
// versions made and this one drops, and the two derived tables: `transaction_totals` (count,
// sum and sum of the sizes of the amounts per card, type, category, store, month and the
// cash-withdrawal and fee flags) and `transaction_search`
// (a trigram index of description, category and store).
const std::vector<TableStep>& schema_tables();
const std::vector<IndexStep>& schema_indexes();
const std::vector<std::string>& retired_indexes();
const std::vector<DerivedStep>& schema_derived();

// The trigger that moves a record's version on with every UPDATE that leaves it as it was. A
// writer that changes many rows at once sets `version = version + 1` itself and the trigger
// stays out of its way.
std::string record_version_trigger(const std::string& table);

// The plain definition of `budgets` that replaces an old one with a uniqueness constraint.
const std::string& budgets_definition();

}  // namespace quor
