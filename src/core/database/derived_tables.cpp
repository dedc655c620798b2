// The tables kept from `transactions`: what the pages ask of a ledger of a million rows is
// answered from them instead of from every row.
#include "core/database/derived_tables.h"
#include "core/database/schema.h"

#include "core/sqlite/query.h"

#include <cmath>
#include <map>
#include <tuple>

namespace quor {
namespace {

// One cell of the totals per card, type, category, store, month and the cash-withdrawal and
// bank-fee flags (what spending leaves out, and what the notifications sum apart). A missing
// card, category or store is keyed 0: no card has the id 0, and in the untyped category and
// store keys no text equals a number, so the key never meets a real value.
// `row` names the row's columns: "NEW." for NEW.account_id, ":" for the parameter :account_id.
std::string totals_key(const char* row) {
  const std::string r(row);
  return "IFNULL(" + r + "account_id, 0), " + r + "type, IFNULL(" + r + "category, 0), IFNULL(" +
         r + "store, 0), substr(" + r + "date, 1, 7), " + r + "is_atm <> 0, " + r + "is_fee <> 0";
}

std::string totals_cell(const char* row) {
  const std::string r(row);
  return "account_key = IFNULL(" + r + "account_id, 0) AND type = " + r +
         "type AND category_key = IFNULL(" + r + "category, 0) AND store_key = IFNULL(" + r +
         "store, 0) AND month = substr(" + r + "date, 1, 7) AND atm = (" + r +
         "is_atm <> 0) AND fee = (" + r + "is_fee <> 0)";
}

// "+ 0.0": an amount stored as text that reads as no number counts 0, as in TOTAL().
std::string amount_of(const char* row) {
  return std::string(row) + "amount + 0.0";
}

const char* const kAddToCell =
    " ON CONFLICT DO UPDATE SET row_count = row_count + excluded.row_count,"
    " amount_sum = amount_sum + excluded.amount_sum,"
    " absolute_sum = absolute_sum + excluded.absolute_sum";

std::string count_in(const char* row) {
  return "INSERT INTO transaction_totals VALUES (" + totals_key(row) + ", 1, " + amount_of(row) +
         ", ABS(" + amount_of(row) +
         ")) ON CONFLICT DO UPDATE SET row_count = row_count + 1,"
         " amount_sum = amount_sum + excluded.amount_sum,"
         " absolute_sum = absolute_sum + excluded.absolute_sum;";
}

// An emptied cell goes, so a card's total starts again from an exact 0.
std::string count_out(const char* row) {
  return "UPDATE transaction_totals SET row_count = row_count - 1, amount_sum = amount_sum - (" +
         amount_of(row) + "), absolute_sum = absolute_sum - ABS(" + amount_of(row) + ") WHERE " +
         totals_cell(row) + "; DELETE FROM transaction_totals WHERE row_count = 0 AND " +
         totals_cell(row) + ";";
}

// The search index reads the three texts in lower case as the pages' toLowerCase makes them,
// as far as its own Unicode folding goes: that folding keeps "İ" (U+0130), whose lower case is
// "i" and a combining dot, so it is written out here. What the index finds is then a superset
// of the true matches, which the exact test narrows (see register_search.h).
std::string search_text(const char* row, const char* column) {
  return "replace(IFNULL(" + std::string(row) + column + ", ''), '\u0130', 'i\u0307')";
}

std::string search_values(const char* row) {
  return std::string(row) + "id, " + search_text(row, "description") + ", " +
         search_text(row, "category") + ", " + search_text(row, "store");
}

std::string index_in(const char* row) {
  return "INSERT INTO transaction_search (rowid, description, category, store) VALUES (" +
         search_values(row) + ");";
}

std::string index_out(const char* row) {
  return "INSERT INTO transaction_search (transaction_search, rowid, description, category,"
         " store) VALUES ('delete', " +
         search_values(row) + ");";
}

std::pair<std::string, std::string> trigger(const std::string& name, const std::string& event,
                                            const std::string& body) {
  return {name, "CREATE TRIGGER IF NOT EXISTS " + name + " AFTER " + event +
                    " ON transactions BEGIN " + body + " END"};
}

DerivedStep derived_step(const char* name, const std::string& definition, const char* kind,
                         std::string clear_sql, std::string fill_sql, std::string add_sql,
                         std::vector<std::pair<std::string, std::string>> triggers) {
  const std::string create = std::string("CREATE ") + kind + " ";
  return {name,
          create + "IF NOT EXISTS " + definition,
          create + definition,
          std::move(clear_sql),
          std::move(fill_sql),
          std::move(add_sql),
          std::move(triggers)};
}

std::string totals_of_every_row() {
  return "INSERT INTO transaction_totals SELECT " + totals_key("transactions.") +
         ", COUNT(*), TOTAL(amount), TOTAL(ABS(amount + 0.0)) FROM transactions"
         " GROUP BY 1, 2, 3, 4, 5, 6, 7";
}

std::string index_of(const std::string& rows) {
  return "INSERT INTO transaction_search (rowid, description, category, store) SELECT " +
         search_values("transactions.") + " FROM transactions" + rows;
}

const char* const kAddedRows = " WHERE id > ?";

// How many segments of a level the search index merges as it is written: SQLite's default.
constexpr std::int64_t kSearchAutomerge = 4;
const char* const kSetSearchAutomerge =
    "INSERT INTO transaction_search (transaction_search, rank) VALUES ('automerge', ?)";

// One cell's share of added rows, the cell's key from the rows' own values as the triggers
// compute it (":" names the parameters).
std::string add_to_cell() {
  return "INSERT INTO transaction_totals VALUES (" + totals_key(":") +
         ", :row_count, :amount_sum, :absolute_sum)" + kAddToCell;
}

std::vector<DerivedStep> make_derived() {
  return {
      // The card's key is typed, so that a card's cells are found through the key from an
      // integer id (an untyped key compared with one is read cell by cell).
      derived_step(
          "transaction_totals",
          "transaction_totals (account_key INTEGER NOT NULL, type NOT NULL, category_key NOT NULL,"
          " store_key NOT NULL, month NOT NULL, atm INTEGER NOT NULL, fee INTEGER NOT NULL,"
          " row_count INTEGER NOT NULL, amount_sum REAL NOT NULL, absolute_sum REAL NOT NULL,"
          " PRIMARY KEY (account_key, type, category_key, store_key, month, atm, fee))"
          " WITHOUT ROWID",
          "TABLE", "DELETE FROM transaction_totals", totals_of_every_row(), "",
          {trigger("transaction_totals_insert", "INSERT", count_in("NEW.")),
           trigger("transaction_totals_delete", "DELETE", count_out("OLD.")),
           trigger("transaction_totals_update",
                   "UPDATE OF account_id, type, category, store, date, amount, is_atm, is_fee",
                   count_out("OLD.") + " " + count_in("NEW."))}),
      // Trigrams without positions or sizes: a third of the size of the full index, and a
      // superset of the matches is all the search asks of it. Only rowids are read from it.
      derived_step(
          "transaction_search",
          "transaction_search USING fts5(description, category, store, content='transactions',"
          " content_rowid='id', tokenize='trigram', detail='none', columnsize=0)",
          "VIRTUAL TABLE",
          "INSERT INTO transaction_search (transaction_search) VALUES ('delete-all')", index_of(""),
          index_of(kAddedRows),
          {trigger("transaction_search_insert", "INSERT", index_in("NEW.")),
           trigger("transaction_search_delete", "DELETE", index_out("OLD.")),
           trigger("transaction_search_update", "UPDATE OF id, description, category, store",
                   index_out("OLD.") + " " + index_in("NEW."))}),
  };
}

}  // namespace

const std::vector<DerivedStep>& schema_derived() {
  static const std::vector<DerivedStep> derived = make_derived();
  return derived;
}

namespace {

// Runs `write` with the derived tables' triggers dropped, then brings each table up to date
// with `catch_up` and puts its triggers back.
void without_triggers(Connection& db, const std::function<void()>& write,
                      const std::function<void(const DerivedStep&)>& catch_up) {
  for (const DerivedStep& derived : schema_derived())
    for (const auto& [name, sql] : derived.triggers) execute(db, "DROP TRIGGER IF EXISTS " + name);
  write();
  for (const DerivedStep& derived : schema_derived()) {
    catch_up(derived);
    for (const auto& [name, sql] : derived.triggers) execute(db, sql);
  }
}

}  // namespace

void rewrite_transactions_in_bulk(Connection& db, const std::function<void()>& write) {
  without_triggers(db, write, [&](const DerivedStep& derived) {
    execute(db, derived.clear_sql);
    execute(db, derived.fill_sql);
  });
}

namespace {

// The rows summed by everything their cell's key is computed from, the whole date among it:
// rows that share all of these share a cell, and the few groups of an import (a few hundred of
// 10 000 rows) each add to theirs in one statement. Summing them in SQL sorted every row by
// its cell first, a tenth of an import's time at a million rows.
void add_to_totals(Connection& db, const std::vector<AddedRow>& rows) {
  using Group =
      std::tuple<std::optional<std::int64_t>, std::string_view, std::optional<std::string_view>,
                 std::optional<std::string_view>, std::string_view, bool, bool>;
  struct Sums {
    std::int64_t count = 0;
    double amount = 0;
    double absolute = 0;
  };
  std::map<Group, Sums> groups;
  for (const AddedRow& row : rows) {
    Sums& sums = groups[{row.account_id, row.type, row.category, row.store, row.date, row.is_atm,
                         row.is_fee}];
    ++sums.count;
    sums.amount += row.amount;
    sums.absolute += std::fabs(row.amount);
  }
  static const std::string sql = add_to_cell();
  PreparedStatement add = db.prepare(sql);
  for (const auto& [group, sums] : groups) {
    const auto& [card, type, category, store, date, is_atm, is_fee] = group;
    card ? add->bind_integer(1, *card) : add->bind_null(1);
    add->bind_text(2, type);
    category ? add->bind_text(3, *category) : add->bind_null(3);
    store ? add->bind_text(4, *store) : add->bind_null(4);
    add->bind_text(5, date);
    add->bind_integer(6, is_atm ? 1 : 0);
    add->bind_integer(7, is_fee ? 1 : 0);
    add->bind_integer(8, sums.count);
    add->bind_real(9, sums.amount);
    add->bind_real(10, sums.absolute);
    add->step();
    add->reset();
  }
}

}  // namespace

void add_transactions_in_bulk(Connection& db, const std::vector<AddedRow>& rows,
                              const std::function<void()>& write) {
  const SqlValue last = select_value(db, "SELECT IFNULL(MAX(id), 0) FROM transactions");
  execute(db, kSetSearchAutomerge, {0});
  without_triggers(db, write, [&](const DerivedStep& derived) {
    if (derived.add_sql.empty())
      add_to_totals(db, rows);
    else
      execute(db, derived.add_sql, {last});
  });
  execute(db, kSetSearchAutomerge, {kSearchAutomerge});
}

bool merge_search_index(Connection& db, int pages) {
  const std::int64_t before = db.total_changes();
  execute(db, "INSERT INTO transaction_search (transaction_search, rank) VALUES ('merge', ?)",
          {pages});
  // Fewer than two changes: nothing was left to merge (SQLite's FTS5 documentation).
  return db.total_changes() - before >= 2;
}

}  // namespace quor
