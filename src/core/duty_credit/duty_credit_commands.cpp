// The JSON face of the import-duty estimate and the credit score.
#include "core/duty_credit/duty_credit_commands.h"

#include "core/duty_credit/credit_score.h"
#include "core/duty_credit/import_duty.h"
#include "core/platform/clock.h"
#include "core/store/command_json.h"

namespace quor::tools {
namespace {

// Reads an argument as text, with an empty string as the fallback unless the caller names another.
std::string text(const Args& args, std::string_view key, std::string fallback = "") {
  return args.value_or<std::string>(key, std::move(fallback));
}

// Both lists keep the order of their tables.
Json import_options() {
  Json countries = Json::array();
  for (const ImportCountry& country : IMPORT_DUTY_COUNTRIES)
    countries.push_back({{"name", country.name}, {"region", country.region}});
  Json types = Json::array();
  for (const ImportItemType& type : IMPORT_ITEM_TYPES)
    types.push_back({{"value", type.value}, {"label", type.label}});
  return {{"countries", countries}, {"itemTypes", types}};
}

// Rates and dutyAndTaxPercent are in per cent, the rest are sums of money: 15 000 at a dutyRate of
// 20 has a customsDuty of 3 000.
Json to_json(const ImportDutyEstimate& e) {
  return {{"itemValue", e.item_value},
          {"dutyRate", e.duty_rate},
          {"customsDuty", e.customs_duty},
          {"adValoremRate", e.ad_valorem_rate},
          {"adValoremTax", e.ad_valorem_tax},
          {"vatRate", e.vat_rate},
          {"vatOnImport", e.vat_on_import},
          {"totalLandedCost", e.total_landed_cost},
          {"isSadc", e.is_sadc},
          {"totalDutyAndTax", e.total_duty_and_tax},
          {"dutyAndTaxPercent", e.duty_and_tax_percent}};
}

// The factors go out as an array in the order of the estimate, so a reader can rely on position as
// well as on name.
Json to_json(const CreditScoreEstimate& e) {
  Json factors = Json::array();
  for (const CreditFactor& f : e.factors)
    factors.push_back({{"name", f.name},
                       {"weight", f.weight},
                       {"score", f.score},
                       {"weightedScore", f.weighted_score}});
  return {{"factors", factors},
          {"weightedScore", e.weighted_score},
          {"estimatedScore", e.estimated_score},
          {"rating", e.rating},
          {"ratingColor", e.rating_color},
          {"weakestFactor", e.weakest_factor},
          {"tip", e.tip}};
}

// The message is present in both cases, while filled stays null without a credit card. Its keys
// are the argument names credit_score reads; historyLength is absent because the fill does not set
// it.
Json to_json(const CreditAutofill& fill) {
  Json filled = nullptr;
  if (fill.filled)
    filled = {{"paymentHistory", fill.filled->payment_history},
              {"utilization", fill.filled->utilization},
              {"creditMix", fill.filled->credit_mix},
              {"inquiries", fill.filled->inquiries}};
  return {{"message", fill.message}, {"filled", filled}};
}

// An estimate that could not be made becomes JSON null instead of an error. A to_json for a
// further result type must stand above this template, because argument-dependent lookup does not
// find overloads in an unnamed namespace.
template <class Result>
Json answer(const std::optional<Result>& result) {
  return result ? to_json(*result) : Json(nullptr);
}

}  // namespace

// The first three commands work from their arguments and fixed tables alone; only credit_autofill
// needs the store.
void add_duty_credit_commands(CommandSet& set, DataStore& store) {
  set.add("import_duty_options", Access::read,
          [](const Invocation&) -> Answer { return import_options(); });
  // The form is filled by position, so the order here must follow its fields. An empty value
  // yields no estimate and is answered with null.
  set.add("import_duty", Access::read, [](const Invocation& call) -> Answer {
    const Args& a = call.args;
    return answer(
        import_duty_estimate({text(a, "value"), text(a, "country"), text(a, "itemType", "general"),
                              a.value_or("vatApplicable", true)}));
  });
  // The defaults repeat those of CreditProfile and are the first entries of the score tables.
  // Utilisation has none: left empty, it does not parse and the answer is null.
  set.add("credit_score", Access::read, [](const Invocation& call) -> Answer {
    const Args& a = call.args;
    return answer(credit_score_estimate({text(a, "paymentHistory", "on-time"),
                                         text(a, "utilization"), text(a, "historyLength", "3-5"),
                                         text(a, "creditMix", "2"), text(a, "inquiries", "none")}));
  });
  // Today is read inside the callback, so the six-month cut-off follows the date of the call and
  // not that of registration.
  set.add(run_on_store(store, "credit_autofill", Access::read, [](Connection& db) {
    return to_json(credit_autofill(db, require_civil_date(today_string(), "Today")));
  }));
}

}  // namespace quor::tools
