#include "core/register/register_filter.h"

#include "core/platform/unicode_text.h"
#include "core/register/register_search.h"
#include "core/sqlite/query.h"
#include "core/store/value_checks.h"

namespace quor {
namespace {

// Where each filtered value sits: in a transaction row, or in a cell of the totals.
struct Columns {
  const char* account;
  const char* type;
  const char* category;
  const char* store;
};

constexpr Columns kRow{"t.account_id", "t.type", "t.category", "t.store"};
constexpr Columns kCell{"account_key", "type", "category_key", "store_key"};

// The ids of the cards whose segment is `segment` (or, when `other`, is not).
std::vector<std::int64_t> segment_cards(Connection& db, const std::string& segment, bool other) {
  std::vector<std::int64_t> ids;
  for_each_row(db,
               other ? "SELECT id FROM accounts WHERE IFNULL(segment, 'personal') <> ?"
                     : "SELECT id FROM accounts WHERE IFNULL(segment, 'personal') = ?",
               {segment}, [&](const Statement& row) { ids.push_back(row.column_integer(0)); });
  return ids;
}

void add_segment(Conditions& where, Connection& db, const std::string& segment,
                 const char* account) {
  const std::string column(account);
  if (segment == "personal") {
    // Every row but those of cards in another segment: rows without a card and rows of a card
    // that is gone count as personal.
    where.add("NOT IFNULL(" + column + " IN (SELECT value FROM json_each(?)), 0)",
              {id_list_text(segment_cards(db, segment, true))});
    return;
  }
  const std::vector<std::int64_t> cards = segment_cards(db, segment, false);
  if (cards.empty())
    where.add("0");
  else
    where.add(column + " IN (SELECT value FROM json_each(?))", {id_list_text(cards)});
}

Conditions grouping_conditions(Connection& db, const RegisterFilter& filter, const Columns& at) {
  Conditions where;
  if (filter.account_id) where.add(std::string(at.account) + " = ?", {*filter.account_id});
  if (filter.segment) add_segment(where, db, *filter.segment, at.account);
  if (filter.type) where.add(std::string(at.type) + " = ?", {*filter.type});
  if (filter.category) where.add(std::string(at.category) + " = ?", {*filter.category});
  if (filter.store) where.add(std::string(at.store) + " = ?", {*filter.store});
  return where;
}

}  // namespace

void Conditions::add(const std::string& condition, std::vector<SqlValue> more) {
  sql += " AND " + condition;
  for (SqlValue& value : more) values.push_back(std::move(value));
}

void check_register_filter(const RegisterFilter& filter) {
  require_optional_date(filter.from, "From");
  require_optional_date(filter.to, "To");
}

bool has_search(const RegisterFilter& filter) {
  return !trim_blanks(filter.search).empty();
}

Conditions row_conditions(Connection& db, const RegisterFilter& filter, SearchIndexUse use) {
  Conditions where = grouping_conditions(db, filter, kRow);
  if (filter.from) where.add("t.date >= ?", {*filter.from});
  if (filter.to) where.add("t.date <= ?", {*filter.to});
  add_search(where, db, filter.search, use);
  return where;
}

// A part's range goes inside the index's query: on the rows' ids beside it, the planner would
// walk the part's rows and test each against every match.
bool add_search(Conditions& where, Connection& db, const std::string& search, SearchIndexUse use,
                const std::optional<IdRange>& part) {
  if (trim_blanks(search).empty()) return false;
  const std::string needle = lower_case(search);
  std::optional<std::string> query = search_index_query(needle);
  const std::string matches =
      "t.id IN (SELECT rowid FROM transaction_search WHERE transaction_search MATCH ?";
  const bool narrowed = query && use != SearchIndexUse::never &&
                        (use == SearchIndexUse::always || search_is_narrow(db, *query));
  if (narrowed) {
    if (part)
      where.add(matches + " AND rowid BETWEEN ? AND ?)", {*query, part->first, part->last});
    else
      where.add(matches + ")", {*query});
  } else if (part) {
    where.add("t.id BETWEEN ? AND ?", {part->first, part->last});
  }
  where.add("lower_contains(?, t.description, t.category, t.store)", {needle});
  return narrowed;
}

Conditions totals_conditions(Connection& db, const RegisterFilter& filter) {
  return grouping_conditions(db, filter, kCell);
}

}  // namespace quor
