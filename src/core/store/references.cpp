#include "core/store/references.h"

#include "core/sqlite/query.h"
#include "core/store/column_checks.h"

#include <stdexcept>
#include <string>

namespace quor {
namespace {

const char* gone_text(std::string_view table) {
  if (table == "accounts") return kCardGone;
  if (table == "transactions") return kTransactionGone;
  if (table == "recurring_transactions") return kRecurringGone;
  if (table == "assets") return kAssetGone;
  throw std::logic_error("no record is named by " + std::string(table));
}

}  // namespace

void require_row(Connection& db, std::string_view table, std::optional<std::int64_t> id) {
  const char* gone = gone_text(table);
  if (id && std::holds_alternative<std::nullptr_t>(
                select_value(db, "SELECT 1 FROM " + std::string(table) + " WHERE id = ?", {*id})))
    throw std::runtime_error(gone);
}

void require_reference(Connection& db, const ColumnRule& rule, std::optional<std::int64_t> id) {
  require_stored(rule, id);
  require_row(db, rule.refers_to, id);
}

}  // namespace quor
