#pragma once

#include "core/platform/civil_date.h"
#include "core/recurring/recurring.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// How often a detected pattern repeats, in the order of the page's filter buttons.
enum class SubscriptionFrequency { weekly, biweekly, monthly, quarterly, yearly };

// "weekly", "biweekly", "monthly", "quarterly" or "yearly".
std::string_view frequency_text(SubscriptionFrequency frequency);

// What the detector reads of a transaction.
struct SubscriptionCharge {
  std::int64_t id = 0;
  std::string date;
  std::string description;
  double amount = 0;  // signed, as stored
  std::string type;
  bool transfer_leg = false;
};

// Expenses that repeat with the same description and amount.
struct SubscriptionPattern {
  std::string description;      // of the oldest transaction, as stored
  std::string normalized_desc;  // shared by the group
  double amount = 0;            // absolute amount of the oldest transaction
  SubscriptionFrequency frequency = SubscriptionFrequency::monthly;
  double monthly_cost = 0;
  double annual_cost = 0;
  std::vector<long long> days_between;  // gaps between consecutive charges, oldest first
  double median_gap = 0;
  std::optional<std::int64_t> linked_recurring_id;
  std::vector<SubscriptionCharge> charges;  // oldest first

  const std::string& first_seen() const { return charges.front().date; }
  const std::string& last_seen() const { return charges.back().date; }
};

// What the Subscriptions tab shows.
struct SubscriptionOverview {
  std::vector<SubscriptionPattern> patterns;  // highest monthly cost first
  double total_monthly = 0;                   // over every pattern
  double total_annual = 0;
  std::vector<RecurringTransaction> recurring;  // the active items, in list_recurring order
  double recurring_monthly_total = 0;
};

// Lower case; runs of four or more digits (references, card numbers) removed; then everything
// but ASCII letters, digits, the underscore and white space removed; white space collapsed to
// single blanks and trimmed. "GYM.CLUB 12345678" gives "gymclub", "Café Luna" "caf luna".
std::string normalize_description(std::string_view text);

// Whether two amounts as stored are less than a cent apart: the tolerance with which a row is
// taken for an occurrence of a recurring item.
bool within_a_cent(double a, double b);

// 0 for no values; the middle value, or the mean of the two middle ones.
double median_of(std::vector<double> values);

// The class of a median gap in days; each bound (10, 18, 35, 100) belongs to the lower class.
SubscriptionFrequency classify_interval(double median_days);

double monthly_equivalent(SubscriptionFrequency frequency, double amount);

// What the expense items among `items` cost a month: weekly × 52 ÷ 12, yearly ÷ 12, any other
// frequency as it is. Income items are left out: a salary is no cost.
double recurring_monthly_cost(const std::vector<RecurringTransaction>& items);

// The first day whose charges count: `today` six calendar months back, a day the month lacks
// rolling forward into the next (31 August gives 3 March, 2 March in a leap year).
CivilDate subscription_cut_off(const CivilDate& today);

// The patterns among `charges` (in list_transactions order, newest first): expenses that are
// no transfer leg, dated on or after the cut-off, grouped by normalized description and
// amount in cents; a group of two or more whose median gap lies in [2, 400] days is a pattern,
// linked to the first of `recurring` (list_recurring order, active or not) with the same
// normalized description and an amount less than a cent apart.
std::vector<SubscriptionPattern> detect_subscriptions(
    const std::vector<SubscriptionCharge>& charges,
    const std::vector<RecurringTransaction>& recurring, const CivilDate& today);

// The patterns with their totals, and the active recurring items with theirs.
SubscriptionOverview subscription_overview(const std::vector<SubscriptionCharge>& charges,
                                           const std::vector<RecurringTransaction>& recurring,
                                           const CivilDate& today);

}  // namespace quor
