/*
 * Turns the facts a rule has found into a finished notification: key, severity, title, detail and
 * link, filled in that order. The small helpers at the top do the number and day wording, so the
 * builders only join sentences. Whether an alert is due is decided by the rule functions before
 * they call in here; the builders check nothing again and rely on the values those rules have
 * tested. The key is built from the kind, the record's id where there is one, and the month or
 * date the alert is about.
 */
#include "core/alerts/alert_texts.h"

#include "core/money/cents.h"
#include "core/money/money_format.h"
#include "core/platform/js_number.h"

#include <cmath>

namespace quor {
namespace {

using enum AlertSeverity;

// Figures in the alerts' sentences read as every figure of the pages does ("7 500,5").
std::string figure(double value) {
  return format_number(value, 0, 2);
}

// Rounds to an integer first, so the formatter has no fraction left to write: 83.4 reads "83".
std::string whole(double value) {
  return format_number(js_round(value), 0, 0);
}

// Expects a value already scaled to a hundred, not a fraction: 85.2 gives "85%", while 0.852 would
// give "1%".
std::string percent(double value) {
  return whole(value) + "%";
}

std::string id_text(std::int64_t id) {
  return std::to_string(id);
}

std::string card_page(const Account& card) {
  return "/accounts/" + id_text(card.id);
}

// The day itself still counts as info; the warning starts one day after the date, at -1.
AlertSeverity past_is_warning(long long days) {
  return days < 0 ? warning : info;
}

// How near a dated item is: `past` once the date has gone, `today` on the day, otherwise
// `ahead` with the count of days and a "d" ("due in 3d").
std::string short_due(long long days, const std::string& past, const std::string& today,
                      const std::string& ahead) {
  // Negative counts leave here first, so the number written after `ahead` is at least 1.
  if (days < 0) return past;
  if (days == 0) return today;
  return ahead + " " + whole(static_cast<double>(days)) + "d";
}

}  // namespace

// The views point at string literals, so a caller can keep them for as long as it likes.
std::string_view severity_text(AlertSeverity severity) {
  return severity == warning ? "warning" : "info";
}

// With budget 4 in May 2026 the key is "budget-over-4-2026-05"; the month in it gives June's alert
// a key of its own.
AppAlert budget_over_alert(const Budget& budget, const std::string& month) {
  return {"budget-over-" + id_text(budget.id) + "-" + month, warning,
          "Over budget: " + budget.category,
          "You've spent past your " + budget.category +
              " limit this month - over by a real amount, not just close to it.",
          "/budgets"};
}

AppAlert expenses_exceed_income_alert(const std::string& month) {
  return {"expenses-exceed-income-" + month, warning,
          "You've spent more than you've earned this month",
          "Expenses have overtaken income for this calendar month so far.", "/"};
}

// The key holds the item's due date instead of the month, so moving next_due_date on makes a new
// alert. With days = -2 the title ends in "overdue by 2d" and the severity is warning; with days =
// 3 it ends in "due in 3d" and is info.
AppAlert bill_due_alert(const RecurringTransaction& item, long long days) {
  // The overdue text is built on every call, even for a bill still ahead, where its number would
  // be negative; short_due picks it only when days is below zero.
  const std::string due = short_due(days, "overdue by " + whole(static_cast<double>(-days)) + "d",
                                    "due today", "due in");
  return {"bill-due-" + id_text(item.id) + "-" + item.next_due_date, past_is_warning(days),
          item.description + " - " + due,
          "Recurring " + item.type + " of " + figure(std::fabs(item.amount)) + " is " + due + ".",
          "/"};
}

// The expiry date must be set, because value() throws on an empty optional; add_card_expiry_alerts
// calls this only after it has counted days from that date.
AppAlert card_expiry_alert(const Account& card, long long days) {
  const std::string& date = card.card_expiry_date.value();
  const std::string state = short_due(days, "has expired", "expires today", "expires in");
  return {"card-expiry-" + id_text(card.id) + "-" + date, past_is_warning(days),
          card.name + " card " + state,
          "Card on file for " + card.name + " " + state + " - time to check for a replacement.",
          "/accounts"};
}

// Needs points_expiry set, as add_loyalty_expiry_alerts ensures. The phrases are plural because
// "points" is the subject, and the same state text serves title and detail so the two cannot
// disagree.
AppAlert loyalty_expiry_alert(const Account& card, long long days) {
  const std::string& date = card.points_expiry.value();
  const std::string state = short_due(days, "have expired", "expire today", "expire in");
  return {"loyalty-expiry-" + id_text(card.id) + "-" + date, past_is_warning(days),
          card.name + " points " + state,
          "Loyalty points for " + card.name + " " + state + " - use them before they're gone.",
          card_page(card)};
}

// `used` is a percentage and `left` an amount: 850 spent of a limit of 1000 arrives as 85 and 150,
// and reads "85%" and "150 left".
AppAlert budget_nearing_alert(const Budget& budget, const std::string& month, double used,
                              double left) {
  return {"budget-nearing-" + id_text(budget.id) + "-" + month, info,
          "Almost over budget: " + budget.category,
          "You've used " + percent(used) + " of your " + budget.category + " budget - " +
              whole(left) + " left this month.",
          "/budgets"};
}

// The limit must be set before the call, or value() throws; the overdraft rule passes only cards
// whose limit is above zero.
AppAlert overdraft_exceeded_alert(const Account& card, const std::string& month) {
  const std::string limit = figure(card.overdraft_limit.value());
  return {"overdraft-exceeded-" + id_text(card.id) + "-" + month, warning,
          "Overdraft limit exceeded: " + card.name,
          card.name + " is past its " + limit + " overdraft limit - fees may apply.",
          card_page(card)};
}

AppAlert overdraft_nearing_alert(const Account& card, const std::string& month, double used) {
  const std::string limit = figure(card.overdraft_limit.value());
  return {"overdraft-nearing-" + id_text(card.id) + "-" + month, info,
          "Approaching overdraft limit: " + card.name,
          card.name + " has used " + percent(used) + " of its " + limit + " overdraft.",
          card_page(card)};
}

// `days` is negative here and is turned round for the sentence: -1 reads "1 day ago", -3 reads "3
// days ago". The due date is printed as it is stored, and both it and the amount must be set.
AppAlert min_payment_overdue_alert(const Account& card, const std::string& month, long long days) {
  const long long ago = -days;
  return {"min-payment-overdue-" + id_text(card.id) + "-" + month, warning,
          "Min payment overdue: " + card.name,
          "R" + figure(card.min_payment_amount.value()) + " was due " + std::to_string(ago) +
              (ago == 1 ? " day" : " days") + " ago on " + card.min_payment_due_date.value() + ".",
          card_page(card)};
}

// Takes 0 to 3 from its rule; only 1 gets the singular form.
AppAlert min_payment_due_soon_alert(const Account& card, const std::string& month, long long days) {
  return {"min-payment-due-soon-" + id_text(card.id) + "-" + month, info,
          "Min payment due soon: " + card.name,
          "R" + figure(card.min_payment_amount.value()) + " due in " + std::to_string(days) +
              (days == 1 ? " day (" : " days (") + card.min_payment_due_date.value() + ").",
          card_page(card)};
}

// `owed` is the debt as a positive amount. A debt of 475 on a limit of 500 reads "Using 95% of
// credit limit (475 of 500)". The limit must be set.
AppAlert credit_util_high_alert(const Account& card, const std::string& month, double used,
                                double owed) {
  return {"credit-util-high-" + id_text(card.id) + "-" + month, warning,
          "High credit utilization: " + card.name,
          "Using " + percent(used) + " of credit limit (" + whole(owed) + " of " +
              whole(card.credit_limit.value()) + "). Over 90% hurts your credit score.",
          card_page(card)};
}

AppAlert credit_util_nearing_alert(const Account& card, const std::string& month, double used) {
  return {"credit-util-nearing-" + id_text(card.id) + "-" + month, info,
          "Credit utilization rising: " + card.name,
          "Using " + percent(used) + " of credit limit. Consider paying down to stay under 80%.",
          card_page(card)};
}

// The plural form is written first and then replaced for 0 and 1, the two counts with wording of
// their own. The rule passes 0 to 30, so no past form exists. Six days left is a warning, seven is
// still info. The goal's target_date must be set, since it is part of the key.
AppAlert goal_deadline_alert(const SavingsGoal& goal, long long days, double progress) {
  std::string due = "due in " + std::to_string(days) + " days";
  if (days == 0) due = "due today";
  if (days == 1) due = "due tomorrow";
  return {"goal-deadline-" + id_text(goal.id) + "-" + goal.target_date.value(),
          days < 7 ? warning : info, "Goal \"" + goal.name + "\" " + due,
          "You're at " + percent(progress) + " of your " + figure(goal.target_amount) +
              " target - " + due + ".",
          "/goals"};
}

// `days_since` is a positive count, and its rule starts at 7, so the plural "days" fits. Days 7 to
// 13 get the "in a week" wording and 14 onwards the longer lapse. Both share one key per month, so
// an alert dismissed at 8 days keeps the same key when its text changes at 14.
AppAlert no_transactions_alert(const std::string& month, long long days_since) {
  const std::string last = "Your last transaction was " + std::to_string(days_since) + " days ago.";
  if (days_since >= 14) {
    return {"no-transactions-" + month, info, "It's been a while since you logged anything",
            last + " Keeping records current makes your reports more accurate.", "/transactions"};
  }
  return {"no-transactions-" + month, info, "You haven't logged a transaction in a week",
          last + " Quick catch-up takes a minute.", "/transactions"};
}

// `share` is a percentage: 350 in cash out of 1000 spent arrives as 35.
AppAlert atm_heavy_alert(const std::string& month, double share) {
  return {"atm-heavy-" + month, info, "A lot of cash withdrawals this month",
          "ATM withdrawals are " + percent(share) +
              " of your spending. Consider using cards for rewards or tracking.",
          "/transactions"};
}

// Fees are rounded to cents and then written with exactly two decimals, so 12.5 reads "12,50",
// where figure() would stop at "12,5".
AppAlert fees_this_month_alert(const std::string& month, double fees) {
  return {"fees-this-month-" + month, info,
          "You've paid " + format_number(round_cents(fees), 2, 2) + " in bank fees this month",
          "Bank fees add up quietly. Check if your account package or fee structure is still "
          "right for you.",
          "/transactions"};
}

}  // namespace quor
