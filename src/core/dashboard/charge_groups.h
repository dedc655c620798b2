#pragma once

#include "core/dashboard/subscription_detector.h"

#include <string>
#include <vector>

namespace quor {

// Charges sharing a normalized description and an amount in cents, in list order.
struct ChargeGroup {
  std::string normalized;
  std::vector<const SubscriptionCharge*> members;
};

// The candidates among `charges` (expenses that are no transfer leg, dated on or after
// `cut_off` as text) grouped by normalized description and amount in cents; the groups of two
// or more charges, in the order of their first charges. The members point into `charges`.
std::vector<ChargeGroup> repeated_charge_groups(const std::vector<SubscriptionCharge>& charges,
                                                const std::string& cut_off);

}  // namespace quor
