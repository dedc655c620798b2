#include "core/dashboard/dashboard_scope.h"

#include "core/sqlite/query.h"

#include <algorithm>

namespace quor {
namespace {

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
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

void RowCounts::add(const CardScope& scope, std::int64_t card_key, std::int64_t rows) {
  all += rows;
  if (scope.selects(card_key))
    selected += rows;
  else if (left_out.empty() || left_out.back() != card_key)
    left_out.push_back(card_key);
}

RowCounts row_counts(Connection& db, const CardScope& scope) {
  RowCounts counts;
  for_each_row(db,
               "SELECT account_key, SUM(row_count) FROM transaction_totals GROUP BY account_key",
               {}, [&](const Statement& cell) {
                 counts.add(scope, cell.column_integer(0), cell.column_integer(1));
               });
  return counts;
}

// Without a selected card, the card in a form the planner looks up through no index: a lookup
// per in-scope card followed by a sort of all their rows took a second on a million rows, where
// reading newest first stops after the page (a scope of few rows is read by card instead).
Conditions selected_rows(const CardScope& scope) {
  Conditions where;
  if (scope.selection_out_of_scope)
    where.add("0");
  else if (scope.selected)
    where.add("t.account_id = ?", {*scope.selected});
  else
    where.add(
        "(+t.account_id IS NULL OR +t.account_id = 0 OR +t.account_id IN"
        " (SELECT value FROM json_each(?)))",
        {id_list_text(scope.in_scope)});
  return where;
}

std::string selected_keys(const CardScope& scope) {
  if (scope.selection_out_of_scope) return "[]";
  if (scope.selected) return id_list_text({*scope.selected});
  std::string listed = id_list_text(scope.in_scope);
  return "[null,0" + (scope.in_scope.empty() ? "]" : "," + listed.substr(1));
}

std::string left_out_keys(const RowCounts& counts) {
  const std::string listed = id_list_text(counts.left_out);
  if (std::find(counts.left_out.begin(), counts.left_out.end(), 0) == counts.left_out.end())
    return listed;
  return "[null," + listed.substr(1);
}

}  // namespace quor
