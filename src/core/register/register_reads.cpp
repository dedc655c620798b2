/*
 * Answers the transactions register's queries: a page of rows, the totals of a filter, the count
 * and the deletion of listed rows, and the filter's choices. A `RegisterFilter` becomes SQL
 * conditions whose text is appended to a statement and whose values are bound in the same order.
 * Searches go through `search_page` and `search_sums`; other totals come from the cells of
 * `transaction_totals`, with single rows read just for the end months of a date range. Counting
 * and deleting share `selected_in_filter`, so both mean the same rows by a filter.
 */
#include "core/register/register_reads.h"

#include "core/register/search_reads.h"

#include "core/ledger/ledger_transactions.h"
#include "core/money/cents.h"
#include "core/reference/reference_lists.h"
#include "core/sqlite/query.h"
#include "core/sqlite/text_range.h"
#include "core/sqlite/transaction.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace quor {
namespace {

// A value that is not an integer, NULL included, reads as 0.
std::int64_t whole(const SqlValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  return 0;
}

// Adds to `totals` instead of setting it, so that the cells and the edge months of a range can be
// summed in turn. `sql` must give a count and then an amount, and end where further conditions can
// follow, hence the `WHERE 1` in both statements below.
void add_sums(Connection& db, const std::string& sql, const Conditions& where,
              RegisterTotals& totals) {
  for_each_row(db, sql + where.sql, where.values, [&](const Statement& row) {
    totals.matching += row.column_integer(0);
    totals.amount += row.column_real(1);
  });
}

// TOTAL gives 0.0 when no row matches, where SUM gives NULL; that is why the integer sum over the
// cells needs its IFNULL.
const char* const kRowSums = "SELECT COUNT(*), TOTAL(t.amount) FROM transactions AS t WHERE 1";
const char* const kCellSums =
    "SELECT IFNULL(SUM(row_count), 0), TOTAL(amount_sum) FROM transaction_totals WHERE 1";

// The first seven characters of a date: its month.
std::string month_of(const std::optional<std::string>& date) {
  // A text shorter than seven characters comes back whole, and no date gives an empty text.
  return date ? date->substr(0, 7) : std::string();
}

// A cell's month holds whole when every date it can hold is inside the range: its month lies
// strictly between those of `from` and `to`. A date shorter than a month is its own cell key,
// compared as the date it is. The months of `from` and `to` themselves are read row by row.
void add_range_sums(Connection& db, const RegisterFilter& filter, RegisterTotals& totals) {
  // From 2025-01-31 to 2025-03-01 the cells give 2025-02, the one month after 2025-01 and before
  // 2025-03. The loop at the end then reads January from the 31st on and March up to the 1st.
  Conditions cells = totals_conditions(db, filter);
  std::string whole_months = "length(month) = 7";
  std::string short_dates = "length(month) < 7";
  std::vector<SqlValue> month_values;
  std::vector<SqlValue> date_values;
  if (filter.from) {
    whole_months += " AND month > ?";
    short_dates += " AND month >= ?";
    month_values.push_back(month_of(filter.from));
    date_values.push_back(*filter.from);
  }
  if (filter.to) {
    whole_months += " AND month < ?";
    short_dates += " AND month <= ?";
    month_values.push_back(month_of(filter.to));
    date_values.push_back(*filter.to);
  }
  // The months go first, since the placeholders of `whole_months` stand before those of
  // `short_dates` in the joined text.
  month_values.insert(month_values.end(), date_values.begin(), date_values.end());
  cells.add("((" + whole_months + ") OR (" + short_dates + "))", std::move(month_values));
  add_sums(db, kCellSums, cells, totals);

  // A set, so that a range inside one month reads it once: 2025-02-02 to 2025-02-27 gives the
  // single edge 2025-02, which a second pass would count twice.
  std::set<std::string> edges;
  if (filter.from) edges.insert(month_of(filter.from));
  if (filter.to) edges.insert(month_of(filter.to));
  // The month's part of the range as one pair of bounds, so that the date index reads only it.
  RegisterFilter undated = filter;
  undated.from.reset();
  undated.to.reset();
  for (const std::string& month : edges) {
    Conditions rows = row_conditions(db, undated, SearchIndexUse::always);
    const std::string end = prefix_end(month);
    // The later bound holds: `from` in its own month, the month itself in the month of `to`. When
    // `from` lies after `to`, the two bounds exclude each other and the edge adds nothing.
    rows.add("t.date >= ?", {filter.from ? std::max(*filter.from, month) : month});
    if (filter.to && *filter.to < end)
      rows.add("t.date <= ?", {*filter.to});
    else
      rows.add("t.date < ?", {end});
    add_sums(db, kRowSums, rows, totals);
  }
}

std::vector<std::int64_t> selected_in_filter(Connection& db, const RegisterFilter& filter,
                                             const std::vector<std::int64_t>& ids) {
  Conditions where = row_conditions(db, filter, SearchIndexUse::when_narrow);
  // The id list is bound first because its placeholder precedes the filter's. An id listed twice
  // is still found once, since IN tests each row of the table.
  std::vector<SqlValue> values = {id_list_text(ids)};
  values.insert(values.end(), where.values.begin(), where.values.end());
  std::vector<std::int64_t> found;
  for_each_row(db,
               "SELECT t.id FROM transactions AS t WHERE t.id IN (SELECT value FROM json_each(?))" +
                   where.sql + " ORDER BY t.id",
               values, [&](const Statement& row) { found.push_back(row.column_integer(0)); });
  return found;
}

// The filter without its search, which the search's reads add themselves.
RegisterFilter unsearched(RegisterFilter filter) {
  filter.search.clear();
  return filter;
}

std::vector<std::string> texts(Connection& db, const std::string& sql) {
  std::vector<std::string> out;
  for_each_row(db, sql, {}, [&](const Statement& row) { out.push_back(row.column_text(0)); });
  return out;
}

}  // namespace

// With a search, `search_page` has already applied offset and limit, so the statement fetches just
// the ids it found and sorts them again, as IN keeps no order.
std::vector<RegisterRow> register_page(Connection& db, const RegisterFilter& filter,
                                       std::int64_t offset, std::int64_t limit) {
  Conditions where;
  std::string page;
  if (has_search(filter)) {
    const SearchPage found =
        search_page(db, row_conditions(db, unsearched(filter), SearchIndexUse::always),
                    filter.search, offset, limit);
    where.add("t.id IN (SELECT value FROM json_each(?))", {id_list_text(found.ids)});
  } else {
    where = row_conditions(db, filter, SearchIndexUse::when_narrow);
    where.values.push_back(limit);
    where.values.push_back(offset);
    // These placeholders end the statement, so limit and offset must be the last values bound.
    page = " LIMIT ? OFFSET ?";
  }
  std::vector<RegisterRow> rows;
  for_each_row(
      db,
      "SELECT " + transaction_columns("t.") +
          ", EXISTS (SELECT 1 FROM documents WHERE transaction_id = t.id)"
          " FROM transactions AS t WHERE 1" +
          where.sql + " ORDER BY t.date DESC, t.id DESC" + page,
      where.values, [&](const Statement& row) {
        // The EXISTS column follows the transaction's own columns, so their count is its index.
        rows.push_back({read_transaction(row), row.column_integer(kTransactionColumnCount) != 0});
      });
  return rows;
}

RegisterTotals register_totals(Connection& db, const RegisterFilter& filter) {
  RegisterTotals totals;
  if (has_search(filter)) {
    const RowSums sums = search_sums(
        db, row_conditions(db, unsearched(filter), SearchIndexUse::always), filter.search);
    totals.matching = sums.count;
    totals.amount = sums.amount;
  } else if (filter.from || filter.to) {
    add_range_sums(db, filter, totals);
  } else {
    add_sums(db, kCellSums, totals_conditions(db, filter), totals);
  }
  totals.all = whole(select_value(db, "SELECT IFNULL(SUM(row_count), 0) FROM transaction_totals"));
  // Rounded once, after the cells and the edge months are added, so that rounding errors do not
  // pile up.
  totals.amount = round_cents(totals.amount);
  return totals;
}

std::int64_t count_selected(Connection& db, const RegisterFilter& filter,
                            const std::vector<std::int64_t>& ids) {
  return static_cast<std::int64_t>(selected_in_filter(db, filter, ids).size());
}

SelectedDeletion delete_selected(Connection& db, const RegisterFilter& filter,
                                 const std::vector<ShownRecord>& rows) {
  return with_transaction(db, [&] {
    // Every listed row is checked before any is deleted, those outside the filter too: one stale
    // row refuses the whole request.
    for (const ShownRecord& row : rows) require_shown(db, records::transaction, row);
    std::vector<std::int64_t> ids;
    for (const ShownRecord& row : rows) ids.push_back(row.id);
    const std::vector<std::int64_t> target = selected_in_filter(db, filter, ids);
    // An empty list is not a change; it goes on with nothing to delete.
    if (!ids.empty() && target.empty()) throw std::runtime_error(kTransactionsChanged);
    const std::set<std::int64_t> in_filter(target.begin(), target.end());
    std::vector<ShownRecord> deleted;
    // `target` holds bare ids, while the deletion takes the records as shown.
    for (const ShownRecord& row : rows)
      if (in_filter.count(row.id) != 0) deleted.push_back(row);
    // Counts listed rows alone, not the transfer partners that are deleted with them.
    SelectedDeletion deletion{static_cast<std::int64_t>(target.size()), {}};
    if (std::optional<Deletion> done = delete_transactions(db, deleted))
      deletion.deleted_file_paths = std::move(done->deleted_file_paths);
    return deletion;
  });
}

RegisterChoices register_choices(Connection& db) {
  RegisterChoices choices;
  // The cells hold every category and store in use, a few hundred keys where the rows are
  // a million; a missing one is keyed by a number, not text.
  choices.categories = texts(db,
                             "SELECT DISTINCT category_key FROM transaction_totals"
                             " WHERE typeof(category_key) = 'text' ORDER BY category_key");
  choices.stores = texts(db,
                         "SELECT DISTINCT store_key FROM transaction_totals"
                         " WHERE typeof(store_key) = 'text' AND store_key <> ''"
                         " ORDER BY store_key");
  std::vector<std::string> names = choices.categories;
  names.insert(names.end(), choices.stores.begin(), choices.stores.end());
  for (std::string& name : texts(db, "SELECT name FROM accounts")) names.push_back(std::move(name));
  // `emplace` keeps the first entry of a key, so a name shared by a category, a store or a card
  // gets one title.
  for (const std::string& name : names) choices.titles.emplace(name, title_case(name));
  return choices;
}

}  // namespace quor
