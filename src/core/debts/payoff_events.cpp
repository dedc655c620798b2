/*
 * Builds payoff events and scenarios from typed form fields, answering nullopt when a form can't
 * be used. new_payoff_event picks a builder by kind; each builder checks the fields it needs
 * before creating the event through event_of, and sets only those fields. new_payoff_scenario then
 * bundles such events under a name and a colour.
 */
#include "core/debts/payoff_events.h"

#include "core/money/money_text.h"
#include "core/platform/unicode_text.h"

namespace quor {
namespace {

using finance::PayoffEvent;

// An event of `type` in the form's month.
PayoffEvent event_of(const char* type, const PayoffEventForm& form) {
  PayoffEvent event;
  event.type = type;
  // The month takes no part in refusing a form: text that is no number leaves it unset and the
  // event is still built.
  event.month = parse_number(form.month);
  return event;
}

std::optional<PayoffEvent> salary_increase(const PayoffEventForm& form) {
  std::optional<double> extra = parse_positive_amount(form.new_extra);
  if (!extra) return std::nullopt;
  PayoffEvent event = event_of("salary-increase", form);
  event.new_extra_payment = extra;
  return event;
}

std::optional<PayoffEvent> lump_sum(const PayoffEventForm& form) {
  std::optional<double> amount = parse_positive_amount(form.lump_amount);
  if (!amount || !form.debt_id) return std::nullopt;
  PayoffEvent event = event_of("lump-sum", form);
  event.lump_debt_id = std::to_string(*form.debt_id);
  event.lump_amount = amount;
  return event;
}

// An empty rate is refused like an empty amount: read as 0 it would drop the debt's interest
// to nothing without the user having typed it.
std::optional<PayoffEvent> rate_change(const PayoffEventForm& form) {
  std::optional<double> rate = parse_number(form.new_rate);
  // The rate is tested for presence before it is dereferenced. Typing "0" passes and "-1" is
  // refused.
  if (!form.debt_id || !rate || *rate < 0) return std::nullopt;
  PayoffEvent event = event_of("rate-change", form);
  event.debt_id = std::to_string(*form.debt_id);
  event.new_rate = rate;
  return event;
}

}  // namespace

double extra_payment(const std::string& typed) {
  return parse_money_text(typed).value_or(0);
}

std::optional<PayoffEvent> new_payoff_event(const PayoffEventForm& form) {
  if (form.kind == "salary-increase") return salary_increase(form);
  if (form.kind == "lump-sum") return lump_sum(form);
  if (form.kind == "rate-change") return rate_change(form);
  return std::nullopt;
}

std::optional<PayoffScenario> new_payoff_scenario(const std::string& name,
                                                  const std::vector<PayoffEvent>& enabled_events,
                                                  std::size_t saved) {
  if (enabled_events.empty()) return std::nullopt;
  std::string trimmed = trim_blanks(name);
  // The number and the colour both follow from `saved`: with 2 saved, a blank name becomes
  // "Scenario 3" and the colour is the third, at index 2. With 8 saved the index wraps to 0, so it
  // stays within the array.
  return PayoffScenario{.name = trimmed.empty() ? "Scenario " + std::to_string(saved + 1) : trimmed,
                        .events = enabled_events,
                        .enabled = true,
                        .color = std::string(SCENARIO_COLORS[saved % SCENARIO_COLORS.size()])};
}

}  // namespace quor
