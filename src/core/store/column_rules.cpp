#include "core/store/column_rules.h"

namespace quor {

// Matches both names exactly; the pointer refers to the static table and never expires.
const ColumnRule* find_column_rule(std::string_view table, std::string_view column) {
  for (const ColumnRule& rule : kColumnRules)
    if (rule.table == table && rule.column == column) return &rule;
  return nullptr;
}

}  // namespace quor
