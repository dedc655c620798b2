/*
 * Reads and writes the budgets table. Changing the limit, pinning and deleting follow one pattern:
 * inside a transaction the stored row is checked against what the page showed, then written, so
 * that no other write comes between the two. Creating a budget checks its values first, then its
 * card and any duplicate in the transaction that inserts it. Reordering hands its statement to
 * write_manual_order.
 */
#include "core/budgets/budgets.h"

#include "core/ledger/ledger_accounts.h"
#include "core/sqlite/row_reader.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"
#include "core/store/manual_order.h"
#include "core/store/references.h"

namespace quor {
namespace {

BudgetExists budget_exists(const std::string& category, bool on_one_card) {
  std::string text = "A budget for \"" + category + "\" already exists";
  return BudgetExists(text + (on_one_card ? " for this card." : "."));
}

}  // namespace

std::vector<Budget> list_budgets(Connection& connection) {
  return read_records<Budget>(
      connection,
      "SELECT id, category, monthly_limit, account_id, sort_order, pinned, created_at, version"
      " FROM budgets ORDER BY pinned DESC, sort_order ASC, category ASC",
      {}, [](RowReader& row) {
        // The readers take no column name or index, so these fields must stay in the order of the
        // SELECT list; braces guarantee that they are evaluated from left to right.
        return Budget{.id = row.integer(),
                      .category = row.text(),
                      .monthly_limit = row.real(),
                      .account_id = row.optional_integer(),
                      .sort_order = row.integer(),
                      .pinned = row.flag(),
                      .created_at = row.optional_text(),
                      .version = row.integer()};
      });
}

ExecuteResult create_budget(Connection& connection, const std::string& category,
                            double monthly_limit, std::optional<std::int64_t> account_id) {
  // These two checks need no connection, so a bad value is refused before a transaction is opened.
  require_stored(rule_of("budgets", "category"), category);
  require_stored(rule_of("budgets", "monthly_limit"), monthly_limit);
  return with_transaction(connection, [&] {
    require_reference(connection, rule_of("budgets", "account_id"), account_id);
    // IS matches null with null. With = the comparison would be null for an all-cards budget, and
    // a second one would get through.
    SqlValue same = select_value(
        connection, "SELECT COUNT(*) FROM budgets WHERE category = ? AND account_id IS ?",
        {category, nullable(account_id)});
    if (std::get<std::int64_t>(same) > 0) throw budget_exists(category, account_id.has_value());
    // An empty table gives -1 + 1 = 0 for the first budget; if the highest place is 4, the new one
    // gets 5.
    return execute(connection,
                   "INSERT INTO budgets (category, monthly_limit, account_id, sort_order)"
                   " VALUES (?, ?, ?, (SELECT COALESCE(MAX(sort_order), -1) + 1 FROM budgets))",
                   {category, monthly_limit, nullable(account_id)});
  });
}

ExecuteResult update_budget_limit(Connection& connection, const ShownRecord& shown,
                                  double monthly_limit) {
  require_stored(rule_of("budgets", "monthly_limit"), monthly_limit);
  return with_transaction(connection, [&] {
    require_shown(connection, records::budget, shown);
    return execute(connection, "UPDATE budgets SET monthly_limit = ? WHERE id = ?",
                   {monthly_limit, shown.id});
  });
}

ExecuteResult set_budget_pinned(Connection& connection, const ShownRecord& shown, bool pinned) {
  return with_transaction(connection, [&] {
    require_shown(connection, records::budget, shown);
    return execute(connection, "UPDATE budgets SET pinned = ? WHERE id = ?",
                   {std::int64_t{pinned ? 1 : 0}, shown.id});
  });
}

// IS NOT also holds for a null sort_order, which <> would leave unwritten.
void reorder_budgets(Connection& connection, const std::vector<std::int64_t>& ids) {
  write_manual_order(
      connection, "UPDATE budgets SET sort_order = ?1 WHERE id = ?2 AND sort_order IS NOT ?1", ids);
}

ExecuteResult delete_budget(Connection& connection, const ShownRecord& shown) {
  return with_transaction(connection, [&] {
    require_shown(connection, records::budget, shown);
    return execute(connection, "DELETE FROM budgets WHERE id = ?", {shown.id});
  });
}

}  // namespace quor
