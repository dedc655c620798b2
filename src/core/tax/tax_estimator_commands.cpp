/*
 * Adds the tax estimator's commands to a set, turning JSON arguments into typed values and the
 * results back into JSON. An estimate is computed without being saved: to keep it, the caller
 * passes its input and result to save_tax_simulation, which answers with the updated history. The
 * estimate command keeps a reference to the rates client, so the client must outlive the set.
 */
#include "core/tax/tax_estimator_commands.h"

#include "core/platform/clock.h"
#include "core/rates/rates_client.h"
#include "core/store/command_json.h"
#include "core/tax/tax_estimator.h"
#include "core/tax/tax_history.h"

namespace quor::tools {
namespace {

// Every field may be left out, and the defaults match those of TaxForm. A call with no arguments
// is thus refused by estimate_tax for its missing income, not for a missing argument.
TaxForm read_form(const Args& args) {
  TaxForm form;
  form.income = args.value_or<std::string>("income", "");
  form.frequency = args.value_or<std::string>("frequency", "monthly");
  form.currency = args.value_or<std::string>("currency", "ZAR");
  form.age = args.value_or<std::string>("age", "");
  form.medical = args.value_or("medical", false);
  form.members = args.value_or<std::string>("members", "");
  form.retirement = args.value_or<std::string>("retirement", "");
  form.tax_year = args.value_or<std::string>("taxYear", "");
  return form;
}

CivilDate today() {
  // Parses the same text that the today_string command answers, so the estimator and the pages
  // agree on the day.
  return require_civil_date(today_string(), "Today");
}

Json to_json(const TaxYearChoices& choices) {
  Json years = Json::array();
  for (const TaxYearChoice& year : choices.years)
    years.push_back({{"key", year.key},
                     {"retirementPercent", year.retirement_percent},
                     {"retirementCap", year.retirement_cap},
                     {"primaryRebate", year.primary_rebate}});
  return {{"current", choices.current}, {"selected", choices.selected}, {"years", years}};
}

void add_estimate_commands(CommandSet& set, finance::RatesClient& rates) {
  // A read: the rate question may wait on the network, and must never hold the write lock.
  set.add("tax_estimate", Access::read, [&rates](const Invocation& call) -> Answer {
    TaxEstimate estimate = estimate_tax(
        read_form(call.args),
        [&rates](const std::string& from, const std::string& to) {
          // Runs only for an income in another currency. If it throws, estimate_tax passes the
          // text on.
          return rates.fetch_rate(from, to);
        },
        today());
    return Json{{"input", std::move(estimate.input)}, {"result", std::move(estimate.result)}};
  });
  set.add("tax_year_choices", Access::read,
          [](const Invocation&) -> Answer { return to_json(tax_year_choices(today())); });
  set.add("income_for_frequency", Access::read, [](const Invocation& call) -> Answer {
    // A missing income counts as a blank field and comes back blank, but the target frequency has
    // no sensible default and must be given.
    return Json(income_for_frequency(call.args.value_or<std::string>("income", ""),
                                     call.args.required<std::string>("frequency")));
  });
}

void add_history_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "tax_history", Access::read, tax_history));
  set.add(read_then_run(
      store, "save_tax_simulation", Access::write,
      [](const Args& args) {
        // The values are matched to the fields of SimulationToSave by position. The first four are
        // all strings, so swapping two of them would still compile and save them under the wrong
        // names. Only the presence of input and result is required here; save_simulation checks
        // that they are objects.
        return SimulationToSave{args.value_or<std::string>("label", ""),
                                args.required<std::string>("frequency"),
                                args.required<std::string>("currency"),
                                args.value_or<std::string>("income", ""),
                                args.required<Json>("input"),
                                args.required<Json>("result")};
      },
      save_simulation));
}

}  // namespace

void add_tax_estimator_commands(CommandSet& set, DataStore& store, finance::RatesClient& rates) {
  add_estimate_commands(set, rates);
  add_history_commands(set, store);
}

}  // namespace quor::tools
