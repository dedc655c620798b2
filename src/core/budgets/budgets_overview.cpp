/*
 * Assembles the budgets page from one read of the spending sums. The month window is fixed first,
 * because its length sets the size of every value list; the budget rows and the unbudgeted
 * categories are then both derived from the same sums and the same budget list, so they agree with
 * each other. Monthly figures, sparkline and meter are computed from those values without further
 * queries.
 */
#include "core/budgets/budgets_overview.h"

#include "core/budgets/budget_spending.h"
#include "core/ledger/ledger_transactions.h"
#include "core/reference/reference_lists.h"
#include "core/reference/stored_lists.h"
#include "core/store/manual_order.h"

#include <algorithm>

namespace quor {
namespace {

constexpr int kMonthCount = 6;

// The values must not be empty, since the last one is taken as this month's. The window of
// kMonthCount months provides for that.
MonthlySpending monthly(std::vector<double> values) {
  MonthlySpending spending;
  spending.values = std::move(values);
  spending.spent = spending.values.back();
  spending.sparkline = sparkline_points(spending.values, kSparklineWidth, kSparklineHeight);
  return spending;
}

// A category or card without an entry in the sums yields one zero per month, so the row still has
// a full sparkline.
std::vector<double> budget_values(const SpendingByCategoryMonth& spending, const Budget& budget,
                                  std::size_t months) {
  if (budget.account_id) {
    auto found = spending.by_card.find({*budget.account_id, budget.category});
    if (found != spending.by_card.end()) return found->second;
  } else {
    auto found = spending.all_cards.find(budget.category);
    if (found != spending.all_cards.end()) return found->second.values;
  }
  return std::vector<double>(months, 0.0);
}

std::vector<BudgetRow> budget_rows(const std::vector<Budget>& budgets,
                                   const SpendingByCategoryMonth& spending,
                                   const std::vector<CardLabel>& cards, std::size_t months) {
  // Filled for all budgets before the loop, because each row's move flags look at its neighbours.
  std::vector<PinnedPlace> places;
  for (const Budget& budget : budgets) places.push_back({budget.id, budget.pinned});
  std::vector<BudgetRow> rows;
  for (std::size_t i = 0; i < budgets.size(); ++i) {
    BudgetRow row;
    row.budget = budgets[i];
    row.card = find_card_label(cards, budgets[i].account_id);
    row.spending = monthly(budget_values(spending, budgets[i], months));
    row.meter = budget_meter_state(row.spending.spent, budgets[i].monthly_limit);
    // The test for i > 0 comes first because i - 1 would wrap around to a huge index on the first
    // row.
    row.can_move_up = i > 0 && can_move_within_pinned_group(places, i, i - 1);
    row.can_move_down = can_move_within_pinned_group(places, i, i + 1);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<UnbudgetedCategory> unbudgeted(const std::vector<Budget>& budgets,
                                           const SpendingByCategoryMonth& spending) {
  struct Candidate {
    UnbudgetedCategory shown;
    // Points into the spending map, which outlives the candidates; sorting them does not move the
    // map's strings.
    const std::string* newest_row;
  };
  std::vector<Candidate> candidates;
  for (const auto& [category, figures] : spending.all_cards) {
    // A budget on one card does not count here: with "Fuel" budgeted on a single card, "Fuel" is
    // still listed.
    const bool budgeted = std::any_of(budgets.begin(), budgets.end(), [&](const Budget& b) {
      return !b.account_id && b.category == category;
    });
    if (!budgeted) candidates.push_back({{category, monthly(figures.values)}, &figures.newest_row});
  }
  // The sums were rounded to cents, so equal amounts compare equal. The newest-row text contains
  // the row's id and a row has one category, so two categories cannot tie on it and the order is
  // fully determined.
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.shown.spending.spent != b.shown.spending.spent)
      return a.shown.spending.spent > b.shown.spending.spent;
    return *a.newest_row > *b.newest_row;
  });
  std::vector<UnbudgetedCategory> list;
  for (Candidate& candidate : candidates) list.push_back(std::move(candidate.shown));
  return list;
}

}  // namespace

BudgetsOverview budgets_overview(Connection& db, const CivilDate& today) {
  BudgetsOverview overview;
  overview.months = last_months(today, kMonthCount);
  const SpendingByCategoryMonth spending = spend_by_category_month(db, overview.months);
  const std::vector<Budget> budgets = list_budgets(db);
  overview.cards = list_card_labels(db);
  overview.budgets = budget_rows(budgets, spending, overview.cards, overview.months.size());
  overview.unbudgeted = unbudgeted(budgets, spending);
  overview.categories =
      merge_categories(stored_list(db, CUSTOM_CATEGORIES_KEY), list_transaction_categories(db));
  return overview;
}

}  // namespace quor
