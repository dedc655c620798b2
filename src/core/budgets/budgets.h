#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quor {

// A monthly spending limit for one category, on one card or on all cards. There is at most one
// per category and card; `sort_order` is the manual order within the pinned and within the
// unpinned budgets.
struct Budget {
  std::int64_t id = 0;
  std::string category;
  double monthly_limit = 0;
  std::optional<std::int64_t> account_id;  // none: every card
  std::int64_t sort_order = 0;
  bool pinned = false;
  std::optional<std::string> created_at;
  std::int64_t version = 1;
};

// A second budget for the same category and card; what() is the text the budget dialog shows.
class BudgetExists : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Pinned first, then by manual order, then by category.
std::vector<Budget> list_budgets(Connection& connection);

// Adds the budget at the end of the manual order. Throws BudgetExists, writing nothing, when
// the category (compared exactly) already has a budget on the same card, or on all cards when
// account_id is empty. The check and the insert are one transaction, so two quick saves cannot
// both pass it.
ExecuteResult create_budget(Connection& connection, const std::string& category,
                            double monthly_limit, std::optional<std::int64_t> account_id);

// The writes to a budget the page showed take it as shown, and refuse with records::budget's
// texts when it is gone or was changed since (require_shown), writing nothing.
ExecuteResult update_budget_limit(Connection& connection, const ShownRecord& shown,
                                  double monthly_limit);
ExecuteResult set_budget_pinned(Connection& connection, const ShownRecord& shown, bool pinned);
ExecuteResult delete_budget(Connection& connection, const ShownRecord& shown);
// See write_manual_order. Only the budgets whose place changes are written, so a move leaves
// the others as every page showed them.
void reorder_budgets(Connection& connection, const std::vector<std::int64_t>& ids);

}  // namespace quor
