#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// Every update and delete below throws kDebitOrderGone when no order has the id; a marking
// throws kDebitOrderMarked when the order is no longer at the run the page showed.
inline constexpr const char* kDebitOrderGone = "This debit order no longer exists.";
inline constexpr const char* kDebitOrderMarked =
    "This debit order was already marked debited or changed; the list is refreshed.";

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
};

// Active orders first, then by day of the month and name.
std::vector<DebitOrder> list_debit_orders(Connection& db);
// Inserts an active order whose next run is the first on or after `today`. Throws "Day of
// month must be a whole number from 1 to 31" or the number refusal, writing nothing.
ExecuteResult create_debit_order(Connection& db, const DebitOrderInput& order,
                                 const std::string& today);
// Rewrites the order and recomputes its next run from `today`; `last_debited` stays.
ExecuteResult update_debit_order(Connection& db, std::int64_t id, const DebitOrderInput& order,
                                 bool is_active, const std::string& today);
ExecuteResult delete_debit_order(Connection& db, std::int64_t id);
// Records the debit of the run the page showed (`shown_next`, its next debit date) on `today`
// and posts its expense, as one unit: the order is stamped with today, its next run is the
// first after both today and the run shown (a run marked before its day is settled all the
// same), and an expense of minus the absolute amount on its card is dated today, described by
// the payee (else the name), in its category (else "Other"). Throws kDebitOrderMarked when the
// order's next run is no longer the one shown (marked or changed meanwhile) and
// kDebitOrderGone for an unknown id, writing nothing.
void mark_debit_order_debited(Connection& db, std::int64_t id, const std::string& shown_next,
                              const std::string& today);

}  // namespace quor
