// The first opening of the database file. Rules that hold for every file it meets:
//  1. One transaction. Every step runs between BEGIN IMMEDIATE and COMMIT, so a failure at any
//     step leaves the file exactly as it was (an old `budgets` table with its rows included),
//     and a second process opening the same new file waits for the first and then finds its
//     work done. Foreign keys are switched on before BEGIN: SQLite ignores that pragma inside a
//     transaction.
//  2. Columns are only added, never dropped or altered, and only when missing; the one value
//     ever rewritten is `sort_order` of a rebuilt `budgets`.
//  3. Seeds run only when their marker is missing: the currency when there is no 'currency'
//     row, the first card when there are no cards and no 'seeded' marker. So running the whole
//     sequence again changes nothing, and a user who deleted every card gets none back.
//  4. Indexes hold nothing of their own: one stored with an older definition is dropped and
//     made again, and one this version no longer has is dropped. The same holds for the
//     derived tables of rule 5.
//  5. The derived tables (`transaction_totals`, `transaction_search`) hold nothing of their own
//     either: triggers keep them in step with every write to `transactions`, whichever
//     connection makes it (the pages' own SQL included). Writes made while a trigger was
//     missing (dropped with a replaced `transactions` table) would be missing from them, so
//     when a derived table or any of its triggers is missing at an opening, the table is
//     emptied and filled again from `transactions` before its triggers are made.
#include "core/database/bootstrap.h"

#include "core/database/schema.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quor {
namespace {

std::vector<std::string> column_names(Connection& connection, const std::string& table) {
  std::vector<std::string> names;
  // A table name cannot be a bound value; every name here is one of the schema's own.
  for_each_row(connection, "PRAGMA table_info(" + table + ")", {},
               [&](const Statement& row) { names.push_back(row.column_text(1)); });
  return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::int64_t count(Connection& connection, const std::string& sql) {
  return std::get<std::int64_t>(select_value(connection, sql));
}

void add_missing_columns(Connection& connection, const TableStep& table) {
  if (table.added_when_missing.empty()) return;
  const std::vector<std::string> present = column_names(connection, table.name);
  for (const ColumnAddition& column : table.added_when_missing) {
    if (!contains(present, column.name))
      execute(connection, "ALTER TABLE " + table.name + " ADD COLUMN " + column.name + " " +
                              column.declaration);
  }
}

// An old `budgets` allowed one budget per category; its definition still says UNIQUE. The
// table is rebuilt without the constraint, keeping ids, and ordered by id. Of the seven
// columns only those the old table has are copied: a table older still, without `account_id`,
// `sort_order` or `pinned`, gets their defaults instead of failing every opening.
void rebuild_unique_budgets(Connection& connection) {
  SqlValue stored = select_value(
      connection, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'budgets'");
  const auto* definition = std::get_if<std::string>(&stored);
  if (definition == nullptr || definition->find("UNIQUE") == std::string::npos) return;

  const std::vector<std::string> old_columns = column_names(connection, "budgets");
  std::string copied;
  for (const char* column :
       {"id", "category", "monthly_limit", "account_id", "sort_order", "pinned", "created_at"}) {
    if (!contains(old_columns, column)) continue;
    copied += (copied.empty() ? "" : ", ") + std::string(column);
  }
  execute(connection, "ALTER TABLE budgets RENAME TO budgets_old");
  execute(connection, budgets_definition());
  execute(connection,
          "INSERT INTO budgets (" + copied + ") SELECT " + copied + " FROM budgets_old");
  execute(connection,
          "UPDATE budgets SET sort_order ="
          " (SELECT COUNT(*) FROM budgets AS earlier WHERE earlier.id <= budgets.id) - 1");
  execute(connection, "DROP TABLE budgets_old");
}

void seed_currency(Connection& connection) {
  if (count(connection, "SELECT COUNT(*) FROM settings WHERE key = 'currency'") == 0)
    execute(connection, "INSERT INTO settings (key, value) VALUES ('currency', 'ZAR')");
}

void seed_first_account(Connection& connection) {
  std::int64_t cards = count(connection, "SELECT COUNT(*) FROM accounts");
  if (cards > 0) {
    execute(connection, "INSERT OR IGNORE INTO app_meta (key, value) VALUES ('seeded', '1')");
    return;
  }
  if (count(connection, "SELECT COUNT(*) FROM app_meta WHERE key = 'seeded'") > 0) return;
  execute(connection,
          "INSERT INTO accounts (name, type, color, starting_balance)"
          " VALUES ('Main Account', 'checking', '#3ddcff', 0)");
  execute(connection, "INSERT INTO app_meta (key, value) VALUES ('seeded', '1')");
}

void after_create(Connection& connection, AfterCreate step) {
  switch (step) {
    case AfterCreate::rebuild_unique_budgets:
      rebuild_unique_budgets(connection);
      break;
    case AfterCreate::seed_currency:
      seed_currency(connection);
      break;
    case AfterCreate::seed_first_account:
      seed_first_account(connection);
      break;
    case AfterCreate::nothing:
      break;
  }
}

// The text SQLite keeps for a table or index, or none.
std::optional<std::string> stored_sql(Connection& connection, const std::string& name) {
  SqlValue stored =
      select_value(connection, "SELECT sql FROM sqlite_master WHERE name = ?", {name});
  const auto* text = std::get_if<std::string>(&stored);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

void make_index(Connection& connection, const IndexStep& index) {
  SqlValue stored = select_value(
      connection, "SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?", {index.name});
  const auto* text = std::get_if<std::string>(&stored);
  if (text != nullptr && *text != index.stored_sql) execute(connection, "DROP INDEX " + index.name);
  execute(connection, index.create_sql);
}

// SQLite keeps a trigger's text without the words IF NOT EXISTS.
std::string stored_trigger_sql(const std::string& create_sql) {
  constexpr std::string_view kIfNotExists = "IF NOT EXISTS ";
  std::string text = create_sql;
  if (const auto at = text.find(kIfNotExists); at != std::string::npos)
    text.erase(at, kIfNotExists.size());
  return text;
}

void make_derived(Connection& connection, const DerivedStep& derived) {
  std::optional<std::string> stored = stored_sql(connection, derived.name);
  if (stored && *stored != derived.stored_sql) {
    execute(connection, "DROP TABLE " + derived.name);
    stored.reset();
  }
  // A trigger of an older definition would keep writing the older table's cells: it goes, and
  // the table is filled again, as when a trigger is missing.
  bool complete = stored.has_value();
  for (const auto& [name, sql] : derived.triggers) {
    const std::optional<std::string> trigger = stored_sql(connection, name);
    if (trigger && *trigger != stored_trigger_sql(sql)) execute(connection, "DROP TRIGGER " + name);
    complete = complete && trigger && *trigger == stored_trigger_sql(sql);
  }
  execute(connection, derived.create_sql);
  if (!complete) {
    execute(connection, derived.clear_sql);
    execute(connection, derived.fill_sql);
  }
  for (const auto& [name, sql] : derived.triggers) execute(connection, sql);
}

}  // namespace

void bootstrap_schema(Connection& connection) {
  connection.exec("PRAGMA foreign_keys = ON");
  with_transaction(connection, [&] {
    for (const TableStep& table : schema_tables()) {
      execute(connection, table.create_sql);
      after_create(connection, table.after_create);
      add_missing_columns(connection, table);
      if (table.keeps_versions) execute(connection, record_version_trigger(table.name));
    }
    // Deleting a recurring item lets its assets go; before it did, they kept naming it, and a
    // backup of such a file could not be restored.
    execute(connection,
            "UPDATE assets SET recurring_id = NULL WHERE recurring_id IS NOT NULL"
            " AND recurring_id NOT IN (SELECT id FROM recurring_transactions)");
    for (const std::string& name : retired_indexes())
      execute(connection, "DROP INDEX IF EXISTS " + name);
    for (const IndexStep& index : schema_indexes()) make_index(connection, index);
    for (const DerivedStep& derived : schema_derived()) make_derived(connection, derived);
  });
}

}  // namespace quor
