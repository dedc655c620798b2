/*
 * Finds charges that repeat at a regular interval and estimates what they cost per month and year.
 * Charges since the cut-off arrive in groups from repeated_charge_groups; pattern_of sorts each
 * group by date, takes the median gap in days, and turns it into a frequency and a monthly cost.
 * Descriptions are compared in normalized form, which also links a pattern to a recurring item.
 * subscription_overview adds the totals and the active recurring items.
 */
#include "core/dashboard/subscription_detector.h"

#include "core/dashboard/charge_groups.h"
#include "core/platform/unicode_text.h"

#include <algorithm>
#include <cmath>

namespace quor {
namespace {

bool is_ascii_digit(char c) {
  return c >= '0' && c <= '9';
}

bool is_ascii_word_character(char c) {
  return is_ascii_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Drops runs of four or more digits and keeps shorter ones: "gym24 12345678" becomes "gym24 ".
std::string without_long_digit_runs(const std::string& text) {
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at;
    while (end < text.size() && is_ascii_digit(text[end])) ++end;
    if (end == at) {
      kept += text[at++];
      continue;
    }
    if (end - at < 4) kept.append(text, at, end - at);
    at = end;
  }
  return kept;
}

// Expects dates that parse, in ascending order; n charges give n - 1 gaps, and 0 for a same-day
// pair.
std::vector<long long> gaps_between(const std::vector<SubscriptionCharge>& oldest_first) {
  std::vector<long long> gaps;
  for (std::size_t i = 1; i < oldest_first.size(); ++i)
    gaps.push_back(day_number(*parse_civil_date(oldest_first[i].date)) -
                   day_number(*parse_civil_date(oldest_first[i - 1].date)));
  return gaps;
}

// The first match in the list's order wins, active or not. The amount is tested first, so
// descriptions are normalized only for items of the right price.
std::optional<std::int64_t> linked_item(const std::vector<RecurringTransaction>& recurring,
                                        const std::string& normalized, double amount) {
  for (const RecurringTransaction& item : recurring)
    if (within_a_cent(item.amount, amount) && normalize_description(item.description) == normalized)
      return item.id;
  return std::nullopt;
}

std::optional<SubscriptionPattern> pattern_of(const ChargeGroup& group,
                                              const std::vector<RecurringTransaction>& recurring) {
  SubscriptionPattern pattern;
  for (const SubscriptionCharge* charge : group.members) pattern.charges.push_back(*charge);
  // Dates written YYYY-MM-DD sort correctly as text. The order decides which charge is the oldest,
  // and charges of one day keep the group's order.
  std::stable_sort(
      pattern.charges.begin(), pattern.charges.end(),
      [](const SubscriptionCharge& a, const SubscriptionCharge& b) { return a.date < b.date; });
  pattern.days_between = gaps_between(pattern.charges);
  pattern.median_gap =
      median_of(std::vector<double>(pattern.days_between.begin(), pattern.days_between.end()));
  // Without gaps the median is 0, so a group of fewer than two charges leaves here, before front()
  // is called.
  if (pattern.median_gap < 2 || pattern.median_gap > 400) return std::nullopt;
  // The oldest charge names and prices the pattern, whatever later charges say.
  const SubscriptionCharge& oldest = pattern.charges.front();
  pattern.description = oldest.description;
  pattern.normalized_desc = group.normalized;
  pattern.amount = std::fabs(oldest.amount);
  pattern.frequency = classify_interval(pattern.median_gap);
  pattern.monthly_cost = monthly_equivalent(pattern.frequency, pattern.amount);
  pattern.annual_cost = pattern.monthly_cost * 12;
  pattern.linked_recurring_id = linked_item(recurring, group.normalized, pattern.amount);
  return pattern;
}

}  // namespace

bool within_a_cent(double a, double b) {
  // 1000.01 - 1000.00 is 0.00999999999999 in binary, and a whole cent must not link.
  return std::fabs(a - b) < 0.01 - 1e-9;
}

std::string_view frequency_text(SubscriptionFrequency frequency) {
  switch (frequency) {
    case SubscriptionFrequency::weekly:
      return "weekly";
    case SubscriptionFrequency::biweekly:
      return "biweekly";
    case SubscriptionFrequency::monthly:
      return "monthly";
    case SubscriptionFrequency::quarterly:
      return "quarterly";
    case SubscriptionFrequency::yearly:
      return "yearly";
  }
  // Reached only by a value that is none of the enumerators.
  return "monthly";
}

// Long digit runs go before punctuation does, so "12-34" survives as "1234". Bytes outside ASCII
// are dropped too: "Café" gives "caf".
std::string normalize_description(std::string_view text) {
  std::string normalized;
  for (const std::string& word : split_words(without_long_digit_runs(lower_case(text)))) {
    std::string kept;
    for (char c : word)
      if (is_ascii_word_character(c)) kept += c;
    // A word of punctuation alone vanishes without leaving a double space: "gym - club" gives "gym
    // club".
    if (kept.empty()) continue;
    if (!normalized.empty()) normalized += ' ';
    normalized += kept;
  }
  return normalized;
}

// Takes a copy because it sorts; an even count averages the middle two, so 0 and 30 give 15.
double median_of(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  if (values.size() % 2 == 1) return values[middle];
  return (values[middle - 1] + values[middle]) / 2;
}

// Upper bounds are inclusive, and a median can end in .5: 18 is biweekly, 18.5 monthly.
SubscriptionFrequency classify_interval(double median_days) {
  if (median_days <= 10) return SubscriptionFrequency::weekly;
  if (median_days <= 18) return SubscriptionFrequency::biweekly;
  if (median_days <= 35) return SubscriptionFrequency::monthly;
  if (median_days <= 100) return SubscriptionFrequency::quarterly;
  return SubscriptionFrequency::yearly;
}

// Weeks are spread over the year, not counted as four a month: 100 weekly is 100 * 52 / 12, about
// 433.33.
double monthly_equivalent(SubscriptionFrequency frequency, double amount) {
  switch (frequency) {
    case SubscriptionFrequency::weekly:
      return amount * 52 / 12;
    case SubscriptionFrequency::biweekly:
      return amount * 26 / 12;
    case SubscriptionFrequency::monthly:
      return amount;
    case SubscriptionFrequency::quarterly:
      return amount / 3;
    case SubscriptionFrequency::yearly:
      return amount / 12;
  }
  return amount;
}

// Skips income and ignores the sign of amounts; a frequency other than weekly or yearly counts at
// its full amount.
double recurring_monthly_cost(const std::vector<RecurringTransaction>& items) {
  double total = 0;
  for (const RecurringTransaction& item : items) {
    if (item.type == "income") continue;
    const double amount = std::fabs(item.amount);
    if (item.frequency == "weekly")
      total += amount * 52 / 12;
    else if (item.frequency == "yearly")
      total += amount / 12;
    else
      total += amount;
  }
  return total;
}

CivilDate subscription_cut_off(const CivilDate& today) {
  // The month lands between -5 and 6, so adding 12 once is enough: March 2025 gives -3, hence
  // September 2024.
  CivilDate month_start{today.year, today.month - 6, 1};
  if (month_start.month < 1) {
    month_start.month += 12;
    month_start.year -= 1;
  }
  // A day the month lacks runs over into the next: 31 August gives 1 February plus 30 days, 3
  // March in 2025.
  return add_days(month_start, today.day - 1);
}

std::vector<SubscriptionPattern> detect_subscriptions(
    const std::vector<SubscriptionCharge>& charges,
    const std::vector<RecurringTransaction>& recurring, const CivilDate& today) {
  std::vector<SubscriptionPattern> patterns;
  const std::string cut_off = format_civil_date(subscription_cut_off(today));
  for (const ChargeGroup& group : repeated_charge_groups(charges, cut_off))
    if (auto pattern = pattern_of(group, recurring)) patterns.push_back(std::move(*pattern));
  // Dearest per month first; equal costs keep the order of the groups.
  std::stable_sort(patterns.begin(), patterns.end(),
                   [](const SubscriptionPattern& a, const SubscriptionPattern& b) {
                     return a.monthly_cost > b.monthly_cost;
                   });
  return patterns;
}

SubscriptionOverview subscription_overview(const std::vector<SubscriptionCharge>& charges,
                                           const std::vector<RecurringTransaction>& recurring,
                                           const CivilDate& today) {
  SubscriptionOverview overview;
  overview.patterns = detect_subscriptions(charges, recurring, today);
  // Linked patterns count here as well, so adding this total to recurring_monthly_total would
  // count a linked active item twice.
  for (const SubscriptionPattern& pattern : overview.patterns)
    overview.total_monthly += pattern.monthly_cost;
  overview.total_annual = overview.total_monthly * 12;
  for (const RecurringTransaction& item : recurring)
    if (item.active) overview.recurring.push_back(item);
  overview.recurring_monthly_total = recurring_monthly_cost(overview.recurring);
  return overview;
}

}  // namespace quor
