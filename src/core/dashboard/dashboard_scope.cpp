#include "core/dashboard/dashboard_scope.h"

#include "core/sqlite/query.h"

#include <algorithm>

namespace quor {
namespace {

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// `unindexed` is the same column in a form the planner looks up through no index: over the
// transactions, a lookup per card of the scope followed by a sort of all their rows took a
// second on a million rows, where reading newest first stops after the page.
Conditions selected_by(const CardScope& scope, const std::string& card,
                       const std::string& unindexed) {
  Conditions where;
  if (scope.selection_out_of_scope)
    where.add("0");
  else if (scope.selected)
    where.add(card + " = ?", {*scope.selected});
  else
    where.add("(" + unindexed + " IS NULL OR " + unindexed + " = 0 OR " + unindexed +
                  " IN (SELECT value FROM json_each(?)))",
              {id_list_text(scope.in_scope)});
  return where;
}

}  // namespace

bool CardScope::includes(std::int64_t card_key) const {
  return card_key == 0 || contains(in_scope, card_key);
}

bool CardScope::selects(std::int64_t card_key) const {
  if (selection_out_of_scope) return false;
  return selected ? card_key == *selected : includes(card_key);
}

CardScope card_scope(const std::vector<AccountWithBalance>& cards,
                     const DashboardRequest& request) {
  CardScope scope;
  for (const AccountWithBalance& card : cards) {
    if (card.hidden || (request.segment != "all" && card.segment != request.segment)) continue;
    scope.in_scope.push_back(card.id);
    if (card.segment == "business") scope.business.push_back(card.id);
  }
  if (request.selected_account_id) {
    if (contains(scope.in_scope, *request.selected_account_id))
      scope.selected = request.selected_account_id;
    else
      scope.selection_out_of_scope = true;
  }
  return scope;
}

Conditions selected_rows(const CardScope& scope) {
  return selected_by(scope, "t.account_id", "+t.account_id");
}

Conditions selected_cells(const CardScope& scope) {
  return selected_by(scope, "account_key", "account_key");
}

}  // namespace quor
