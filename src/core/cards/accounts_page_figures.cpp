/*
 * Computes the figures shown beside the cards: net worth over the whole list, and the meters of a
 * single card from its balance and limits. Only the month's spending is read from the database;
 * the caller passes it into card_figures, which itself needs no connection.
 */
#include "core/cards/accounts_page_figures.h"

#include "core/money/cents.h"
#include "core/sqlite/query.h"
#include "core/sqlite/text_range.h"

#include <algorithm>

namespace quor {
namespace {

NetWorthLine line(const AccountWithBalance& card) {
  return {card.id, card.name, card.color, card.balance};
}

// The bounds are inclusive, unlike those of credit_level: exactly 80 already warns.
MeterLevel overdraft_level(double used) {
  if (used >= 100) return MeterLevel::over;
  return used >= 80 ? MeterLevel::warning : MeterLevel::normal;
}

MeterLevel credit_level(double utilisation) {
  if (utilisation > 90) return MeterLevel::over;
  return utilisation > 70 ? MeterLevel::warning : MeterLevel::normal;
}

}  // namespace

NetWorthBreakdown net_worth_breakdown(const std::vector<AccountWithBalance>& cards) {
  NetWorthBreakdown breakdown;
  for (const AccountWithBalance& card : cards) {
    // Skipped before any sum is touched, so a hidden card adds to the count alone.
    if (card.hidden) {
      ++breakdown.hidden_count;
      continue;
    }
    breakdown.net_worth += card.balance;
    if (card.balance > 0) {
      breakdown.assets.push_back(line(card));
      breakdown.total_assets += card.balance;
    } else if (card.balance < 0) {
      breakdown.liabilities.push_back(line(card));
      // Added with its sign, so assets and liabilities sum to the net worth.
      breakdown.total_liabilities += card.balance;
    }
  }
  // Rounded once after the loop, which clears the residue of adding binary fractions, such as 0.1
  // + 0.2.
  breakdown.net_worth = round_cents(breakdown.net_worth);
  breakdown.total_assets = round_cents(breakdown.total_assets);
  breakdown.total_liabilities = round_cents(breakdown.total_liabilities);
  return breakdown;
}

std::string_view meter_level_name(MeterLevel level) {
  switch (level) {
    case MeterLevel::warning:
      return "warning";
    case MeterLevel::over:
      return "over";
    case MeterLevel::normal:
      break;
  }
  // Stands after the switch so that every path returns a name.
  return "normal";
}

CardFigures card_figures(const AccountWithBalance& card, double spent) {
  CardFigures figures;
  figures.owed = std::max(0.0, -card.balance);
  const double overdraft_limit = card.overdraft_limit.value_or(0);
  if (card.balance < 0 && overdraft_limit > 0) {
    figures.overdraft_used = figures.owed / overdraft_limit * 100;
    figures.overdraft_level = overdraft_level(*figures.overdraft_used);
  }
  const double credit_limit = card.credit_limit.value_or(0);
  // A limit of 1000 and a balance of -600 leave 400; at -1200 the result stops at 0.
  figures.credit_available = std::max(0.0, credit_limit + card.balance);
  if (credit_limit > 0) figures.credit_utilisation = figures.owed / credit_limit * 100;
  // Must follow the utilisation, which stays 0 without a limit and so gives normal.
  figures.credit_level = credit_level(figures.credit_utilisation);
  figures.spent_this_month = spent;
  const double spending_limit = card.spending_limit.value_or(0);
  if (spending_limit > 0) figures.spending_used = spent / spending_limit * 100;
  return figures;
}

// The bare month works as the lower bound because "2025-03" sorts before "2025-03-01" as text.
double spent_this_month(Connection& db, std::int64_t card_id, std::string_view month) {
  // TOTAL, unlike SUM, is always a real number: 0.0 when the card spent nothing.
  SqlValue sum = select_value(db,
                              "SELECT TOTAL(ABS(amount)) FROM transactions WHERE account_id = ?"
                              " AND type = 'expense' AND date >= ? AND date < ?",
                              {card_id, std::string(month), prefix_end(month)});
  // std::get throws for any other type, so this relies on TOTAL returning a real.
  return round_cents(std::get<double>(sum));
}

double loyalty_points_value(double points, double conversion_rate) {
  return conversion_rate > 0 ? points / conversion_rate : 0;
}

}  // namespace quor
