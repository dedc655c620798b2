#pragma once

#include "core/sqlite/connection.h"
#include "core/store/check_message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// The settings forms of the card detail page, saved from the texts as typed. Each save checks
// its fields first, in the order given; the first check that fails is answered with its
// message and nothing is written. A write that fails throws, and what the save wrote before
// it is undone. A number field counts as empty when its text is empty.

// An empty limit clears it; otherwise a finite number of at least 0.
CheckMessage save_overdraft_limit(Connection& db, std::int64_t id, std::string_view limit);

struct CreditSettingsForm {
  std::string credit_limit;
  std::string min_payment_amount;
  std::string min_payment_due_date;
  std::string spending_limit;
};

// The credit terms and the monthly spending limit, both or neither; each empty field clears
// its column.
CheckMessage save_credit_settings(Connection& db, std::int64_t id, const CreditSettingsForm& form);

// The rate with how it compounds; an empty rate or 0 clears the rate.
CheckMessage save_interest_rate(Connection& db, std::int64_t id, std::string_view rate,
                                const std::string& interest_type,
                                const std::string& compound_frequency);

// An empty amount clears the planned monthly payment.
CheckMessage save_monthly_payment(Connection& db, std::int64_t id, std::string_view amount);

struct LoyaltyForm {
  std::string program;          // empty: none
  std::string points;           // empty: 0
  std::string expiry;           // empty: none
  std::string conversion_rate;  // empty or 0: 100
};

// Refuses a points balance or a conversion rate that is below 0 or not a number (a lone "."
// included).
CheckMessage save_loyalty_info(Connection& db, std::int64_t id, const LoyaltyForm& form);

}  // namespace quor
