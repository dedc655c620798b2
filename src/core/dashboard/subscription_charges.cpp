/*
 * Loads the detector's input from the transactions table.
 */
#include "core/dashboard/subscription_charges.h"

#include "core/sqlite/query.h"

namespace quor {

std::vector<SubscriptionCharge> list_subscription_charges(Connection& db, const std::string& from) {
  std::vector<SubscriptionCharge> charges;
  for_each_row(
      db,
      "SELECT id, date, description, amount, type, coalesce(transfer_pair_id, '') <> ''"
      " FROM transactions WHERE date >= ? ORDER BY date DESC, id DESC",
      {from}, [&](const Statement& row) {
        // Filled by position: the SELECT list, these column indexes and the field order of
        // SubscriptionCharge have to change together.
        charges.push_back({row.column_integer(0), row.column_text(1), row.column_text(2),
                           row.column_real(3), row.column_text(4), row.column_integer(5) != 0});
      });
  return charges;
}

}  // namespace quor
