// The header tiles and the Financial Ratios, from the figures alone. Every threshold applies to
// the unrounded value: a savings rate of 19.6 % reads "20%" and is still below 20.
#include "core/dashboard/dashboard_figures.h"

namespace quor {
namespace {

// The selected card as the strip shows it: hidden cards only while the strip shows them, and
// only cards of the segment. A selected card that the strip no longer shows (hidden or
// deleted) leaves the first tile to the net worth.
const AccountWithBalance* strip_card(const std::vector<AccountWithBalance>& cards,
                                     const DashboardRequest& request) {
  if (!request.selected_account_id) return nullptr;
  for (const AccountWithBalance& card : cards) {
    if (card.id != *request.selected_account_id) continue;
    if (card.hidden && !request.show_hidden) return nullptr;
    if (request.segment != "all" && card.segment != request.segment) return nullptr;
    return &card;
  }
  return nullptr;
}

DashboardRatio savings_rate(const DashboardFigures& f) {
  if (!(f.month_income > 0)) return {};
  const double value = (f.month_income - f.month_expenses) / f.month_income * 100;
  if (value >= 20) return {value, RatioState::positive};
  return {value, value >= 0 ? RatioState::secondary : RatioState::negative};
}

DashboardRatio expense_income(const DashboardFigures& f) {
  if (!(f.month_income > 0)) return {};
  const double value = f.month_expenses / f.month_income * 100;
  return {value, value > 100 ? RatioState::negative : RatioState::normal};
}

DashboardRatio debt_income(const DashboardFigures& f) {
  if (!(f.month_income > 0) || !(f.credit_payments > 0)) return {};
  const double value = f.credit_payments / f.month_income * 100;
  if (value < 36) return {value, RatioState::positive};
  return {value, value <= 43 ? RatioState::secondary : RatioState::negative};
}

}  // namespace

std::vector<DashboardTile> dashboard_tiles(const DashboardFigures& figures,
                                           const std::vector<AccountWithBalance>& cards,
                                           const DashboardRequest& request) {
  std::vector<DashboardTile> tiles;
  if (const AccountWithBalance* card = strip_card(cards, request))
    tiles.push_back({card->name, card->balance, Tone::card, card->color, true});
  else
    tiles.push_back({"Balance", figures.net_worth, Tone::white, std::nullopt, true});
  tiles.push_back({"Income", figures.selected_income, Tone::positive, std::nullopt, false});
  tiles.push_back({"Expenses", figures.selected_expenses, Tone::negative, std::nullopt, false});
  if (request.segment == "business")
    tiles.push_back({"Business P&L", figures.business_pnl,
                     figures.business_pnl >= 0 ? Tone::primary : Tone::negative, std::nullopt,
                     true});
  else
    tiles.push_back({"Budget Left", figures.budget_left, Tone::secondary, std::nullopt, true});
  return tiles;
}

DashboardRatios dashboard_ratios(const DashboardFigures& figures) {
  return {savings_rate(figures), expense_income(figures), debt_income(figures)};
}

}  // namespace quor
