#pragma once

#include "core/ledger/ledger_accounts.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// The figures the cards pages show beside the stored cards. Hidden cards count in no figure
// of net worth; the other figures belong to one card, hidden or not.

struct NetWorthLine {
  std::int64_t id = 0;
  std::string name;
  std::string color;
  double balance = 0;
};

// What the cards that are not hidden hold and owe. A card whose balance is exactly 0 is in
// neither list.
struct NetWorthBreakdown {
  double net_worth = 0;                   // the sum of their balances
  std::vector<NetWorthLine> assets;       // balance above 0, in card order
  std::vector<NetWorthLine> liabilities;  // balance below 0, in card order
  double total_assets = 0;
  double total_liabilities = 0;  // 0 or below
  int hidden_count = 0;          // the hidden cards left out of all of the above
};

NetWorthBreakdown net_worth_breakdown(const std::vector<AccountWithBalance>& cards);

// How full a meter is drawn: the primary colour, amber, or the negative colour.
enum class MeterLevel { normal, warning, over };
std::string_view meter_level_name(MeterLevel level);

struct CardFigures {
  double owed = 0;  // the larger of 0 and minus the balance
  // Per cent of the overdraft limit in use: only while the card is below 0 and has a limit
  // above 0. Amber from 80, the negative colour from 100.
  std::optional<double> overdraft_used;
  MeterLevel overdraft_level = MeterLevel::normal;
  double credit_available = 0;    // the larger of 0 and the credit limit (0 for none) + balance
  double credit_utilisation = 0;  // per cent of a credit limit above 0; else 0
  MeterLevel credit_level = MeterLevel::normal;  // amber above 70, the negative colour above 90
  double spent_this_month = 0;
  // Per cent of a spending limit above 0 that this month's spending uses.
  std::optional<double> spending_used;
};

CardFigures card_figures(const AccountWithBalance& card, double spent_this_month);

// The sum of the absolute amounts of the card's expenses (withdrawals and fees included) dated
// in `month`, "YYYY-MM" of the local calendar.
double spent_this_month(Connection& db, std::int64_t card_id, std::string_view month);

// The Rand value of loyalty points: points / conversion rate, 0 when the rate is not above 0.
double loyalty_points_value(double points, double conversion_rate);

}  // namespace quor
