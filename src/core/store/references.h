#pragma once

// A write that names another record (a transaction its card, an asset its recurring item, a
// preset its cards) checks that the record is there inside the write's own transaction, so the
// record cannot go between the check and the write, and the user reads which record is gone
// rather than a failed key.

#include "core/sqlite/connection.h"
#include "core/store/column_rules.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quor {

// The refusals of a write to, or that refers to, a record that is gone (deleted in another
// window, by a restore).
inline constexpr const char* kCardGone = records::card.gone;
inline constexpr const char* kTransactionGone = records::transaction.gone;
inline constexpr const char* kRecurringGone = records::recurring.gone;
inline constexpr const char* kAssetGone = records::asset.gone;

// Throws the gone text of the records `table` holds when `id` is given and no row of the
// table has it.
void require_row(Connection& db, std::string_view table, std::optional<std::int64_t> id);

// The id a reference column is about to store: refused when it is no id (column_checks.h), then
// as require_row for the table the column refers to.
void require_reference(Connection& db, const ColumnRule& rule, std::optional<std::int64_t> id);

}  // namespace quor
