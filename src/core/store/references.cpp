/*
 * Checks that a referred record exists, using the table's own refusal text; an absent id skips the
 * row lookup.
 */
#include "core/store/references.h"

#include "core/sqlite/query.h"
#include "core/store/column_checks.h"

#include <stdexcept>
#include <string>

namespace quor {

void require_row(Connection& db, std::string_view table, std::optional<std::int64_t> id) {
  // Looked up before the id is tested, so a table without records throws even without an id.
  const char* gone = record_kind_of(table).gone;
  if (id && std::holds_alternative<std::nullptr_t>(
                select_value(db, "SELECT 1 FROM " + std::string(table) + " WHERE id = ?", {*id})))
    throw std::runtime_error(gone);
}

void require_reference(Connection& db, const ColumnRule& rule, std::optional<std::int64_t> id) {
  require_stored(rule, id);
  require_row(db, rule.refers_to, id);
}

}  // namespace quor
