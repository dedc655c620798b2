/*
 * Fills one DashboardFigures in separate passes: card balances, transaction totals per card and
 * type, holdings with debit orders, and tax-free savings. Several fields are summed with +=, so
 * each pass belongs once on a fresh struct. The card pass puts its share into net_worth and the
 * holdings pass adds the assets and rounds, so the holdings pass comes second. Sums run unrounded
 * and are rounded to cents at the end.
 */
#include "core/dashboard/dashboard_figures.h"

#include "core/finance/tax_tables.h"
#include "core/finance/tfsa.h"
#include "core/money/cents.h"
#include "core/sqlite/query.h"
#include "core/tfsa/tfsa_limits.h"

#include <algorithm>
#include <cmath>

namespace quor {
namespace {

// A missing, zero or negative amount counts as 0, so it cannot lower a sum.
double positive_or_zero(const std::optional<double>& value) {
  return value && *value > 0 ? *value : 0;
}

// A percentage that is not capped: 1500 of 1000 gives 150. A limit of 0 gives 0 instead of a
// division by zero.
double usage(double total, double limit) {
  return limit > 0 ? total / limit * 100 : 0;
}

}  // namespace

void add_card_figures(DashboardFigures& figures, const std::vector<AccountWithBalance>& cards,
                      const NetWorthBreakdown& breakdown) {
  figures.net_worth += breakdown.net_worth;
  figures.asset_cards_total = breakdown.total_assets;
  figures.debt_cards_total = breakdown.total_liabilities;
  // Liabilities are a negative total, so -8100 is shown as 8100 owed.
  figures.total_owed = std::fabs(breakdown.total_liabilities);
  figures.hidden_count = breakdown.hidden_count;
  for (const AccountWithBalance& card : cards) {
    if (card.hidden) continue;
    figures.credit_payments += positive_or_zero(card.credit_monthly_payment);
    // Only a card below zero adds a minimum, the larger of its two amounts: 250 and 300 add 300.
    // Its credit payment above counts whatever the balance.
    if (card.balance < 0)
      figures.monthly_minimum +=
          std::max(card.min_payment_amount.value_or(0), card.credit_monthly_payment.value_or(0));
  }
  figures.credit_payments = round_cents(figures.credit_payments);
  figures.monthly_minimum = round_cents(figures.monthly_minimum);
}

RowCounts add_row_figures(DashboardFigures& figures, Connection& db, const CardScope& scope,
                          const std::string& month) {
  // One sum per card and type, with its month's part and its row count beside it: grouped in
  // the order of the cells' key, every cell is read once and none is sorted. Over the 13 500
  // cells of a million rows, grouping by whether a cell is the month's too sorted them all, at
  // seven times the instructions; keeping only the two types in SQL looked each card's up apart.
  RowCounts counts;
  // The CASE has no ELSE, so other months yield NULL, which TOTAL skips; with no row in the month
  // it still returns 0.0, where SUM would return NULL.
  for_each_row(
      db,
      "SELECT account_key, type, SUM(row_count), TOTAL(amount_sum),"
      " TOTAL(CASE WHEN month = ? THEN amount_sum END) FROM transaction_totals"
      " GROUP BY account_key, type",
      {month}, [&](const Statement& cell) {
        const std::int64_t card = cell.column_integer(0);
        // Counted before the filter below, so rows of other types and of cards outside the scope
        // reach the counts too.
        counts.add(scope, card, cell.column_integer(2));
        const std::string type = cell.column_text(1);
        if ((type != "income" && type != "expense") || !scope.includes(card)) return;
        const bool income = type == "income";
        const double sum = cell.column_real(3);
        (income ? figures.month_income : figures.month_expenses) += cell.column_real(4);
        // Selected and business sums take the cell's total over all months; only the month figures
        // are limited to `month`.
        if (scope.selects(card))
          (income ? figures.selected_income : figures.selected_expenses) += sum;
        if (std::find(scope.business.begin(), scope.business.end(), card) != scope.business.end())
          (income ? figures.business_income : figures.business_expenses) += sum;
      });
  for (double* sum : {&figures.month_income, &figures.selected_income, &figures.business_income})
    *sum = round_cents(*sum);
  // Expenses are summed with their sign and turned positive only here, so an expense row of
  // opposite sign reduces the total.
  figures.month_expenses = round_cents(std::fabs(figures.month_expenses));
  figures.selected_expenses = round_cents(std::fabs(figures.selected_expenses));
  figures.business_expenses = round_cents(std::fabs(figures.business_expenses));
  figures.business_pnl = round_cents(figures.business_income - figures.business_expenses);
  return counts;
}

void add_holding_figures(DashboardFigures& figures, Connection& db) {
  for_each_row(db,
               "SELECT TOTAL(current_value), TOTAL(current_value - purchase_price) FROM assets"
               " WHERE value_known = 1",
               {}, [&](const Statement& row) {
                 figures.asset_total = round_cents(row.column_real(0));
                 figures.asset_gain_loss = round_cents(row.column_real(1));
               });
  figures.net_worth = round_cents(figures.net_worth + figures.asset_total);
  // ABS applies per order, so orders of opposite sign add up instead of cancelling.
  for_each_row(db, "SELECT TOTAL(ABS(amount)), COUNT(*) FROM debit_orders WHERE is_active = 1", {},
               [&](const Statement& row) {
                 figures.monthly_debits = round_cents(row.column_real(0));
                 figures.active_orders = row.column_integer(1);
               });
}

std::int64_t add_tfsa_figures(DashboardFigures& figures, Connection& db, const CivilDate& today) {
  std::vector<finance::TfsaContribution> contributions;
  for_each_row(db, "SELECT amount, date FROM tfsa_contributions", {}, [&](const Statement& row) {
    contributions.push_back({row.column_real(0), row.column_text(1)});
  });
  const CustomTfsaLimits custom = load_custom_tfsa_limits(db);
  // A custom limit of 0 is kept, since only its presence is tested. A tax year the table lacks
  // gives 0, and so a usage of 0.
  figures.annual_limit =
      custom.annual ? *custom.annual
                    : finance::tfsa_annual_limit(finance::current_tax_year_key(today)).value_or(0);
  figures.lifetime_limit = custom.lifetime.value_or(finance::TFSA_LIFETIME_LIMIT);
  figures.tfsa_this_year = round_cents(
      finance::tfsa_summary(contributions, figures.annual_limit, figures.lifetime_limit, today)
          .contributed_this_year);
  // Every amount counts for the lifetime, a negative correction too, as the figure always has.
  for (const finance::TfsaContribution& c : contributions) figures.tfsa_lifetime += c.amount;
  figures.tfsa_lifetime = round_cents(figures.tfsa_lifetime);
  figures.annual_usage = usage(figures.tfsa_this_year, figures.annual_limit);
  figures.lifetime_usage = usage(figures.tfsa_lifetime, figures.lifetime_limit);
  // Counts every contribution read, whatever its tax year or sign.
  return static_cast<std::int64_t>(contributions.size());
}

}  // namespace quor
