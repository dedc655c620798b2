/*
 * Turns JSON arguments into the debt planner's records and the planner's results back into JSON.
 * Reading goes through objects_arg, which checks the shape of a list before any item is read, so
 * the two list readers can treat each item as an object. Writing is built in layers: small helpers
 * write a plan, a chart, a debt or a target, and the DebtPlan overload assembles them into one
 * object. Absent parts take two forms: working plan, chart and month become null, while an event's
 * other optional fields are left out.
 */
#include "core/debts/debts_json.h"

#include "core/debts/payoff_texts.h"
#include "core/finance/finance_json.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"

#include <charconv>
#include <cstdint>

namespace quor {
namespace {

using finance::PayoffEvent;
using finance::PayoffPlan;

// A list of objects, empty when left out.
Json objects_arg(const Args& args, std::string_view key) {
  Json list = args.value_or<Json>(key, Json::array());
  if (!list.is_array())
    throw args.invalid(key, std::string("expected an array, found ") + list.type_name());
  // The whole list is checked before it is returned, so one bad item refuses the call before any
  // event or scenario has been read.
  for (const Json& item : list)
    if (!item.is_object()) throw args.invalid(key, "every item must be an object");
  return list;
}

// Card ids travel as numbers; the simulation keys its maps by their text.
Json debt_id_json(const std::string& id) {
  std::int64_t number = 0;
  auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  // Both tests are needed. from_chars stops at the first character it can't use, so "12a" parses
  // as 12 without an error, but end falls short and the id stays text. An empty id or one beyond
  // 64 bits sets the error and stays text too.
  if (error == std::errc() && end == id.data() + id.size()) return number;
  return text_json(id);
}

// An unset value adds no key at all, so a reader tells "not part of this event" by the key's
// absence rather than by null.
template <class T, class Write>
void put_set(Json& json, const char* key, const std::optional<T>& value, Write write) {
  if (value) json[key] = write(*value);
}

Json number_json(double value) {
  return finance::number_or_null(value);
}

Json plan_json(const PayoffPlan& plan) {
  Json order = Json::array();
  // Ids become numbers here where they can, but the two objects below keep them as text because
  // JSON object keys are strings. A reader matching order against those keys has to convert: 7 in
  // the list is "7" as a key.
  for (const std::string& id : plan.order) order.push_back(debt_id_json(id));
  Json months = Json::object(), durations = Json::object();
  for (const auto& [id, month] : plan.paid_off_month) {
    months[id] = month;
    // Filled in the same loop as the months, so both objects hold the same ids.
    durations[id] = format_payoff_duration(month);
  }
  return {{"order", order},
          {"paidOffMonth", months},
          {"paidOffDuration", durations},
          {"totalMonths", plan.total_months},
          {"totalInterest", number_json(plan.total_interest)},
          {"totalPaid", number_json(plan.total_paid)},
          {"duration", format_payoff_duration(plan.total_months)}};
}

// A working plan has the same keys as any other plan, with its two gains added on top; null means
// there is none.
Json working_json(const std::optional<WorkingPlan>& working) {
  if (!working) return nullptr;
  Json json = plan_json(working->plan);
  json["monthsSaved"] = working->gain.months;
  json["interestSaved"] = number_json(working->gain.interest);
  return json;
}

Json values_json(const std::vector<double>& values) {
  return list_json(values, number_json);
}

Json chart_json(const std::optional<PayoffChart>& chart) {
  if (!chart) return nullptr;
  Json scenarios = Json::array();
  for (const ChartLine& line : chart->scenarios)
    scenarios.push_back({{"name", text_json(line.name)},
                         {"color", text_json(line.color)},
                         {"values", values_json(line.values)}});
  // The working line can be missing while the chart exists, so it has its own null apart from the
  // one for the whole chart.
  return {{"labels", chart->labels},
          {"current", values_json(chart->current)},
          {"working", chart->working ? values_json(*chart->working) : Json(nullptr)},
          {"scenarios", scenarios}};
}

Json debt_json(const Debt& debt) {
  return {{"id", debt.id},
          {"name", text_json(debt.name)},
          {"balance", number_json(debt.balance)},
          {"rate", number_json(debt.rate)},
          {"minPayment", number_json(debt.min_payment)}};
}

Json target_json(const TargetPayoff& target) {
  return {{"months", target.months},
          {"label", target.label},
          {"extraNeeded", number_json(target.extra_needed)}};
}

}  // namespace

// The match is exact and case-sensitive: "Snowball" is refused, and only a missing argument falls
// back to the default.
PayoffStrategy strategy_arg(const Args& args) {
  const std::string strategy = args.value_or<std::string>("strategy", "snowball");
  if (strategy == "snowball") return PayoffStrategy::snowball;
  if (strategy == "avalanche") return PayoffStrategy::avalanche;
  throw args.invalid("strategy", "expected \"snowball\" or \"avalanche\"");
}

std::vector<PayoffEvent> enabled_events_arg(const Args& args, std::string_view key) {
  std::vector<PayoffEvent> events;
  for (const Json& item : objects_arg(args, key)) {
    auto enabled = item.find("enabled");
    // Only a JSON true counts. A missing flag, 1 or "true" drops the event silently, and a dropped
    // event is never passed to read_event, so its other fields aren't looked at.
    if (enabled != item.end() && enabled->is_boolean() && enabled->get<bool>())
      events.push_back(finance::read_event(item));
  }
  return events;
}

std::vector<PayoffScenario> scenarios_arg(const Args& args, std::string_view key) {
  std::vector<PayoffScenario> scenarios;
  for (const Json& item : objects_arg(args, key)) {
    // Wrapping the item as Args under the same command lets a scenario's fields, including its
    // nested event list, be read by the helpers used for top-level arguments.
    Args fields(args.command(), item);
    PayoffScenario scenario{.name = field_arg(fields, "name"),
                            .events = {},
                            .enabled = fields.value_or("enabled", true),
                            .color = field_arg(fields, "color")};
    // Unlike enabled_events_arg, this keeps each event whether or not it carries an "enabled"
    // flag; only the scenario as a whole has one here.
    for (const Json& event : objects_arg(fields, "events"))
      scenario.events.push_back(finance::read_event(event));
    scenarios.push_back(std::move(scenario));
  }
  return scenarios;
}

Json to_json(const PayoffEvent& e) {
  // Type and month are written for every event, month as null when unset.
  Json json = {{"type", e.type}, {"month", e.month ? number_json(*e.month) : Json(nullptr)}};
  put_set(json, "debtId", e.debt_id, debt_id_json);
  put_set(json, "newRate", e.new_rate, number_json);
  put_set(json, "newExtraPayment", e.new_extra_payment, number_json);
  put_set(json, "lumpDebtId", e.lump_debt_id, debt_id_json);
  put_set(json, "lumpAmount", e.lump_amount, number_json);
  return json;
}

Json to_json(const PayoffScenario& s) {
  Json events = Json::array();
  for (const PayoffEvent& event : s.events) events.push_back(to_json(event));
  return {{"name", text_json(s.name)},
          {"events", events},
          {"enabled", s.enabled},
          {"color", text_json(s.color)}};
}

// Both strategies' plans are written whichever one is chosen, with "strategy" naming the choice.
// The top-level "monthsSaved" and "interestSaved" come from p.saved; the keys of the same name
// inside "working" come from the working plan's own gain.
Json to_json(const DebtPlan& p) {
  return {{"currency", p.currency},
          {"debts", list_json(p.debts, debt_json)},
          {"totalOwed", number_json(p.total_owed)},
          {"totalMinimums", number_json(p.total_minimums)},
          {"averageRate", number_json(p.average_rate)},
          {"extra", number_json(p.extra)},
          {"monthlyOutflow", number_json(p.monthly_outflow)},
          {"strategy", std::string(strategy_name(p.strategy))},
          {"snowball", plan_json(p.snowball)},
          {"avalanche", plan_json(p.avalanche)},
          {"monthsSaved", p.saved.months},
          {"interestSaved", number_json(p.saved.interest)},
          {"working", working_json(p.working)},
          {"targets", list_json(p.targets, target_json)},
          {"chart", chart_json(p.chart)}};
}

}  // namespace quor
