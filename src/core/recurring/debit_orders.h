#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// Every write below to an order the page showed takes it as shown, and refuses with
// records::debit_order's texts when it is gone or was changed since (require_shown), writing
// nothing.

// What creating or editing a debit order writes. `amount` is kept as entered (positive);
// `day_of_month` (1 to 31) is the day it runs each month.
struct DebitOrderInput {
  std::string name;
  std::int64_t account_id = 0;
  double amount = 0;
  std::optional<std::string> payee;
  std::int64_t day_of_month = 1;
  std::optional<std::string> category;
  std::optional<std::string> notes;
};

// One `debit_orders` row. `last_debited` is the day the user last marked it debited,
// `next_debit` the stored next run date.
struct DebitOrder : DebitOrderInput {
  std::int64_t id = 0;
  bool is_active = true;
  std::optional<std::string> last_debited;
  std::optional<std::string> next_debit;
  std::optional<std::string> created_at;
  std::int64_t version = 1;
};

// Active orders first, then by day of the month and name.
std::vector<DebitOrder> list_debit_orders(Connection& db);
// Inserts an active order whose next run is the first on or after `today`. Throws "Day of
// month must be a whole number from 1 to 31" or the number refusal, writing nothing.
ExecuteResult create_debit_order(Connection& db, const DebitOrderInput& order,
                                 const std::string& today);
// Rewrites the order and recomputes its next run from `today`; `last_debited` stays. A card that
// is gone is refused with kCardGone (references.h), as it is when creating one.
ExecuteResult update_debit_order(Connection& db, const ShownRecord& shown,
                                 const DebitOrderInput& order, bool is_active,
                                 const std::string& today);
ExecuteResult delete_debit_order(Connection& db, const ShownRecord& shown);
// Records the debit of the order's next run on `today` and posts its expense, as one unit: the
// order is stamped with today, its next run is the first after both today and the run (a run
// marked before its day is settled all the same), and an expense of minus the absolute amount
// on its card is dated today, described by the payee (else the name), in its category (else
// "Other"). The order is taken as the page showed it: marked or edited since, it is refused, so
// what is posted is the amount and card the user saw, once.
void mark_debit_order_debited(Connection& db, const ShownRecord& shown, const std::string& today);

}  // namespace quor
