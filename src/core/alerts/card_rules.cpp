// The rules about cards in debt: overdraft use, minimum payments and credit use.
#include "core/alerts/alert_month.h"
#include "core/alerts/alert_texts.h"

#include <algorithm>
#include <cmath>

namespace quor {
namespace {

bool is_positive(const std::optional<double>& value) {
  return value && *value > 0;
}

// The day of the month a minimum payment falls on: the third dash-separated part of the
// stored text (the whole text when it has fewer parts), read from its leading digits; nullopt
// when it does not begin with a digit.
std::optional<long long> payment_day(std::string_view stored) {
  std::string_view part = stored;
  const std::size_t first = stored.find('-');
  const std::size_t second = first == std::string_view::npos ? first : stored.find('-', first + 1);
  if (second != std::string_view::npos) {
    part = stored.substr(second + 1);
    part = part.substr(0, part.find('-'));
  }
  if (part.empty() || part[0] < '0' || part[0] > '9') return std::nullopt;
  // Any day past a few years ahead can never be due soon; capping keeps the sum finite.
  long long day = 0;
  for (char c : part) {
    if (c < '0' || c > '9') break;
    day = std::min(day * 10 + (c - '0'), 100'000LL);
  }
  return day;
}

// That day of today's month; a day past the month's end runs on into the next month.
CivilDate payment_date(const AlertMonth& month, long long day) {
  return add_days(CivilDate{month.today.year, month.today.month, 1}, day - 1);
}

}  // namespace

void add_overdraft_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out) {
  for (const AccountWithBalance& card : in.cards) {
    if (card.balance >= 0 || !is_positive(card.overdraft_limit)) continue;
    const double owed = std::fabs(card.balance);
    const double limit = *card.overdraft_limit;
    if (owed > limit) {
      out.push_back(overdraft_exceeded_alert(card, month.key));
    } else if (owed > 0.8 * limit) {
      out.push_back(overdraft_nearing_alert(card, month.key, owed / limit * 100));
    }
  }
}

void add_min_payment_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out) {
  for (const AccountWithBalance& card : in.cards) {
    if (card.balance >= 0 || !card.min_payment_due_date || card.min_payment_due_date->empty() ||
        !card.min_payment_amount || *card.min_payment_amount == 0)
      continue;
    const std::optional<long long> day = payment_day(*card.min_payment_due_date);
    if (!day) continue;
    const long long days = day_number(payment_date(month, *day)) - day_number(month.today);
    if (days >= -6 && days <= -1) {
      out.push_back(min_payment_overdue_alert(card, month.key, days));
    } else if (days >= 0 && days <= 3) {
      out.push_back(min_payment_due_soon_alert(card, month.key, days));
    }
  }
}

void add_credit_util_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out) {
  for (const AccountWithBalance& card : in.cards) {
    if (card.balance >= 0 || !is_positive(card.credit_limit)) continue;
    const double owed = std::fabs(card.balance);
    const double used = owed / *card.credit_limit * 100;
    if (used > 90) {
      out.push_back(credit_util_high_alert(card, month.key, used, owed));
    } else if (used > 80) {
      out.push_back(credit_util_nearing_alert(card, month.key, used));
    }
  }
}

}  // namespace quor
