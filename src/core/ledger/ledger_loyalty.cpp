/*
 * Works out a transaction's points net and applies a change to a card's stored points.
 */
#include "core/ledger/ledger_loyalty.h"

#include "core/sqlite/query.h"

namespace quor {

double loyalty_net(double points_earned, double points_used) {
  return points_earned - points_used;
}

void move_loyalty_points(Connection& db, std::optional<std::int64_t> account_id, double change) {
  if (!account_id || change == 0) return;
  // With 5 stored, a change of -30 gives MAX(0, -25) = 0.
  execute(db, "UPDATE accounts SET loyalty_points = MAX(0, loyalty_points + ?) WHERE id = ?",
          {change, *account_id});
}

}  // namespace quor
