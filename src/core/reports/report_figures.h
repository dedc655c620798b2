#pragma once

// Every figure of the reports page for one period, computed in the core from the cards and the
// transactions: `plugin:reports|compute_report`.

#include "core/reports/category_totals.h"
#include "core/reports/month_comparison.h"
#include "core/reports/report_period.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// A card's balance at the end of each bucket: its starting balance plus its transactions
// dated, as text, at most the bucket's `end_key`.
struct CardBalances {
  std::int64_t id = 0;
  std::string name;
  std::string color;
  std::vector<double> balances;
};

// Where net worth and each card stood at the end of the day before the start (in card order),
// drawn in front of the buckets when there are fewer than two.
struct ReportStartPoint {
  std::string date;
  double net_worth = 0;
  std::vector<double> accounts;
};

struct Report {
  ReportSpan span;
  std::optional<ReportStartPoint> start_point;
  // One value per bucket. Net worth: every card's starting balance plus every transaction
  // dated at most the bucket's end, those without a card included. Income: the sum of the
  // bucket's income amounts; expenses: the size of the sum of its expense amounts; transfers
  // count in neither.
  std::vector<double> net_worth;
  std::vector<double> income;
  std::vector<double> expenses;
  // The period's expenses (dated from the start to the end) per category, largest first.
  std::vector<CategoryAmount> categories;
  // Today's month against the one before, over every transaction whatever the period.
  MonthComparison month_vs_month;
  // Every card, hidden ones included, oldest first.
  std::vector<CardBalances> accounts;
  bool has_transactions = false;
};

// A transaction without a category counts as "Other", the column's default. Throws what
// report_span throws.
Report compute_report(Connection& db, const ReportRequest& request, const CivilDate& today);

}  // namespace quor
