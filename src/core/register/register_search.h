#pragma once

#include "core/sqlite/connection.h"

#include <optional>
#include <string>
#include <string_view>

namespace quor {

// The register's search through the trigram index `transaction_search`. The index folds case
// by its own Unicode table, which may find more than the search means, never less (see
// derived_tables.cpp); every query that uses it also keeps lower_contains, the exact test.

// The index query for a search text already in lower case: all of its three-character pieces.
// None for a text shorter than three characters, which the index cannot look up.
std::optional<std::string> search_index_query(std::string_view needle);

// True when the index query finds at most a few thousand rows, so that reading those rows
// beats reading the register in date order until 50 of them match.
bool search_is_narrow(Connection& db, const std::string& query);

}  // namespace quor
