#pragma once

#include "core/ledger/ledger_accounts.h"
#include "core/platform/civil_date.h"
#include "core/recurring/debit_order_status.h"
#include "core/recurring/debit_orders.h"
#include "core/sqlite/connection.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// What the debit-orders page shows, read in one go, with "today" fixed for all of it.

struct DebitOrderRow {
  DebitOrder order;
  std::optional<CardLabel> card;  // nullopt when the card is not found
  std::string next_debit;         // effective_next_debit, "YYYY-MM-DD"
  std::string day_label;          // format_ordinal of the day of the month
  DebitOrderStatus status;
};

struct DebitOrdersOverview {
  // Active first, then by day of the month, then by name in the alphabet's order.
  std::vector<DebitOrderRow> orders;
  double total_monthly = 0;  // the absolute amounts of the active orders
  std::size_t active_count = 0;
  std::size_t paused_count = 0;
  // Active orders whose day of the month is today's or later, marked or not.
  std::size_t due_this_month = 0;
  std::optional<std::string> last_processed;  // the latest marking of any order
  std::vector<CardLabel> cards;               // every card, hidden ones included
  std::vector<std::string> categories;        // the built-in and the user's own categories
};

DebitOrdersOverview debit_orders_overview(Connection& db, const CivilDate& today);

}  // namespace quor
