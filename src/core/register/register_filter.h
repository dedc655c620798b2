#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/sql_value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// What the transactions register narrows every transaction to. A field left empty keeps
// every row; the others all have to hold:
struct RegisterFilter {
  std::optional<std::int64_t> account_id;
  // The segment of the row's card; a row without a card, or whose card is gone, is
  // "personal", as is a card whose segment is missing.
  std::optional<std::string> segment;
  std::optional<std::string> category;  // exactly this text; a row without one drops out
  std::optional<std::string> store;     // likewise
  std::optional<std::string> type;
  std::optional<std::string> from;  // "YYYY-MM-DD", the first day kept
  std::optional<std::string> to;    // the last day kept
  // Ignored when blank after trimming; otherwise its lower case, as typed (not trimmed), is in
  // the lower case of the description, the category or the store (a missing one as empty).
  std::string search;
};

// Refuses dates that are not "YYYY-MM-DD" days: "From must be a date written YYYY-MM-DD, ...".
void check_register_filter(const RegisterFilter& filter);

// Conditions in SQL: " AND ..." pieces to follow a WHERE, with their values in order.
struct Conditions {
  std::string sql;
  std::vector<SqlValue> values;

  void add(const std::string& condition, std::vector<SqlValue> more = {});
};

// How the rows' search condition may use the search index: always (a sum over every match),
// only when the index narrows the rows to a few (a page read newest first, which soon meets
// 50 matches of a common text by reading in date order instead), or never (rows already
// narrowed to a few another way, each tested as it is).
enum class SearchIndexUse { always, when_narrow, never };

// The filter over `transactions` named t.
Conditions row_conditions(Connection& db, const RegisterFilter& filter, SearchIndexUse use);

// The ids from `first` to `last`: one part of the rows, for a sum read in parts side by side.
struct IdRange {
  std::int64_t first = 0;
  std::int64_t last = 0;
};

// The search alone over `transactions` named t, as RegisterFilter's `search` reads it; with a
// part, only the rows of that part. True when the search index narrows the rows.
bool add_search(Conditions& where, Connection& db, const std::string& search, SearchIndexUse use,
                const std::optional<IdRange>& part = std::nullopt);

// The filter's card, segment, type, category and store over `transaction_totals`, whose
// cells keep those as account_key, type, category_key and store_key.
Conditions totals_conditions(Connection& db, const RegisterFilter& filter);

bool has_search(const RegisterFilter& filter);

}  // namespace quor
