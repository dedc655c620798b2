// The JSON face of the asset register and insurance pages. No rules here.
#include "core/assets/assets_page_commands.h"

#include "core/assets/asset_json.h"
#include "core/assets/asset_register.h"
#include "core/assets/asset_saves.h"
#include "core/assets/insurance_overview.h"
#include "core/assets/policy_saves.h"
#include "core/platform/clock.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"

namespace quor {
namespace {

// Turns the clock's text into a date and lets no call go on without one, as the day counts rest on
// it.
CivilDate today() {
  return require_civil_date(today_string(), "Today");
}

Json mark_json(DateMark mark) {
  if (mark == DateMark::none) return nullptr;
  return date_mark_name(mark);
}

// Starts from the stored asset record and adds the computed figures to it. A figure that cannot be
// told, such as the gain of an asset of unknown value, goes out as null and not as 0.
Json asset_row_json(const AssetRow& row) {
  const MonthlyCost& cost = row.monthly_cost;
  Json json = asset_json(row.asset);
  json["estimate"] = or_null(row.estimate);
  json["health"] = value_health_name(row.health);
  json["gain"] = or_null(row.gain);
  json["gainPercent"] = or_null(row.gain_percent);
  json["paidShare"] = or_null(row.paid_share);
  json["monthlyCost"] = {{"depreciation", cost.depreciation},
                         {"insurance", cost.insurance},
                         {"repayment", cost.repayment},
                         {"total", cost.total}};
  json["insuranceDays"] = or_null(row.insurance_days);
  json["maintenanceDays"] = or_null(row.maintenance_days);
  json["insuranceMark"] = mark_json(row.insurance_mark);
  json["maintenanceMark"] = mark_json(row.maintenance_mark);
  json["repairsTotal"] = row.repairs_total;
  return json;
}

Json to_json(const AssetRegister& r) {
  // count is the length of the list sent, so it follows the filter: with three assets, two of them
  // appreciating, that filter answers 2. anyAssets comes from the register and is not worked out
  // from the list.
  return {{"currency", r.currency},
          {"assets", list_json(r.assets, asset_row_json)},
          {"summary",
           {{"totalValue", r.summary.total_value},
            {"appreciating", r.summary.appreciating},
            {"depreciating", r.summary.depreciating},
            {"totalGain", r.summary.total_gain}}},
          {"count", r.assets.size()},
          {"anyAssets", r.any_assets}};
}

Json timeline_json(const std::optional<PolicyTimeline>& t) {
  if (!t) return nullptr;
  return {
      {"percentElapsed", t->percent_elapsed}, {"daysLeft", t->days_left}, {"expired", t->expired}};
}

// Built like an asset row, the stored policy first and the computed figures added. A policy
// without a timeline gets null for the whole object, not an object of nulls.
Json policy_row_json(const PolicyRow& row) {
  Json json = policy_json(row.policy);
  json["key"] = row.key;
  json["source"] = policy_source_name(row.source);
  json["daysLeft"] = or_null(row.days_left);
  json["expiryState"] = expiry_state_name(row.expiry_state);
  json["badge"] = or_null(row.badge);
  json["status"] = row.status;
  json["timeline"] = timeline_json(row.timeline);
  return json;
}

Json to_json(const InsuranceOverview& o) {
  return {{"currency", o.currency},
          {"rows", list_json(o.rows, policy_row_json)},
          {"totals",
           {{"monthly", o.totals.monthly},
            {"annual", o.totals.annual},
            {"coverage", or_null(o.totals.coverage)},
            {"expiringSoon", o.totals.expiring_soon},
            {"count", o.totals.count}}},
          {"anyRows", o.any_rows},
          {"taxYear", o.tax_year},
          {"retirementPercent", o.retirement_percent},
          {"retirementCap", o.retirement_cap}};
}

Json checked_json(const CheckedSave& saved) {
  // A form that fails a check answers its message and a null id; a saved one answers a null
  // message and the id, which the page cannot know yet for a new record.
  return {{"checkMessage", or_null(saved.check_message)}, {"id", or_null(saved.id)}};
}

AssetForm asset_form_arg(const Args& args) {
  // Numbers and dates stay the text the user typed and are judged in save_asset(), so a bad price
  // comes back as a check message and not as a failed argument. Only a missing category, assetType
  // or valueKnown gets a default here. A form without an id is a new asset; an id without its
  // version is refused.
  return {.shown = optional_shown_arg(args),
          .name = field_arg(args, "name"),
          .category = args.value_or<std::string>("category", "depreciating"),
          .asset_type = args.value_or<std::string>("assetType", "Other"),
          .purchase_price = field_arg(args, "purchasePrice"),
          .current_value = field_arg(args, "currentValue"),
          .value_known = flag_arg(args, "valueKnown", true),
          .purchase_date = field_arg(args, "purchaseDate"),
          .account_id = optional_id_in(args, "accountId"),
          .recurring_id = optional_id_in(args, "recurringId"),
          .notes = field_arg(args, "notes"),
          .year = field_arg(args, "year"),
          .model = field_arg(args, "model"),
          .mileage = field_arg(args, "mileage"),
          .area_sqm = field_arg(args, "areaSqm"),
          .remaining_balance = field_arg(args, "remainingBalance"),
          .monthly_payment = field_arg(args, "monthlyPayment"),
          .insurance_provider = field_arg(args, "insuranceProvider"),
          .insurance_policy = field_arg(args, "insurancePolicy"),
          .insurance_premium = field_arg(args, "insurancePremium"),
          .insurance_expiry = field_arg(args, "insuranceExpiry"),
          .next_maintenance = field_arg(args, "nextMaintenance"),
          .maintenance_note = field_arg(args, "maintenanceNote")};
}

PolicyForm policy_form_arg(const Args& args) {
  // A missing policyType becomes "other"; the premiums, cover and dates go on as typed for
  // save_policy() to judge.
  return {.shown = optional_shown_arg(args),
          .name = field_arg(args, "name"),
          .provider = field_arg(args, "provider"),
          .policy_number = field_arg(args, "policyNumber"),
          .policy_type = args.value_or<std::string>("policyType", "other"),
          .monthly_premium = field_arg(args, "monthlyPremium"),
          .annual_premium = field_arg(args, "annualPremium"),
          .coverage_amount = field_arg(args, "coverageAmount"),
          .start_date = field_arg(args, "startDate"),
          .expiry_date = field_arg(args, "expiryDate"),
          .beneficiary = field_arg(args, "beneficiary"),
          .notes = field_arg(args, "notes"),
          .asset_id = optional_id_in(args, "assetId")};
}

// A command whose work needs today's date, read when the call arrives.
template <class Read, class Run>
Command dated(DataStore& store, std::string name, Access access, Read read, Run run) {
  // read turns the arguments into input and run does the work on the database. Both are moved into
  // the command, which keeps them for later calls.
  return store_command(
      store, std::move(name), access,
      [read = std::move(read), run = std::move(run)](const Args& args) -> StoreWork {
        // The captures are set in order: the arguments are read, then the day, and both before
        // there is a connection. So a bad argument is refused without touching the database, and
        // one answer is worked out for one day even if the work starts after midnight. The work
        // owns its input and a copy of run, so it does not depend on args outliving the call.
        return [input = read(args), run, day = today()](Connection& db) -> Json {
          return run(db, input, day);
        };
      });
}

void add_register_commands(CommandSet& set, DataStore& store) {
  set.add(dated(
      store, "asset_register", Access::read,
      [](const Args& args) {
        // Parsed in the reading step, so an unknown filter such as "vehicles" is refused before
        // the database is asked.
        return read_asset_filter(args.value_or<std::string>("filter", "all"));
      },
      [](Connection& db, AssetFilter filter, const CivilDate& day) {
        return to_json(asset_register(db, filter, day));
      }));
  set.add(dated(store, "save_asset", Access::write, asset_form_arg,
                [](Connection& db, const AssetForm& form, const CivilDate& day) {
                  return checked_json(save_asset(db, form, day));
                }));
  set.add(dated(
      store, "update_asset_value", Access::write,
      [](const Args& args) {
        return std::pair{shown_arg(args), field_arg(args, "value")};
      },
      [](Connection& db, const std::pair<ShownRecord, std::string>& in, const CivilDate& day) {
        ValueUpdate update = update_asset_value(db, in.first, in.second, day);
        // saved tells that the text was accepted, changed that the asset's value is a different
        // one now: 140000 over a known 140000 answers true and false, -1 answers false for both.
        return Json{{"saved", update.saved}, {"changed", update.changed}};
      }));
  // Needs no day, as a repair carries its own date. It names the asset by id alone, so no version
  // is compared.
  set.add(read_then_run(
      store, "add_repair", Access::write,
      [](const Args& args) {
        return RepairForm{id_in(args, "assetId"), field_arg(args, "date"),
                          field_arg(args, "description"), field_arg(args, "cost"),
                          field_arg(args, "shop")};
      },
      [](Connection& db, const RepairForm& form) {
        return Json{{"saved", add_repair(db, form)}};
      }));
}

void add_insurance_commands(CommandSet& set, DataStore& store) {
  set.add(dated(
      store, "insurance_overview", Access::read,
      [](const Args& args) {
        return read_policy_filter(args.value_or<std::string>("filter", "all"));
      },
      [](Connection& db, const std::string& filter, const CivilDate& day) {
        return to_json(insurance_overview(db, filter, day));
      }));
  // Saving a policy takes no day either, so it is not built with dated().
  set.add(read_then_run(
      store, "save_policy", Access::write, policy_form_arg,
      [](Connection& db, const PolicyForm& form) { return checked_json(save_policy(db, form)); }));
}

}  // namespace

CommandSet assets_commands(DataStore& store) {
  // The name is the part callers put before the command, as in plugin:assets|save_asset.
  CommandSet set("assets");
  add_register_commands(set, store);
  add_insurance_commands(set, store);
  return set;
}

CommandSet assets_commands() {
  return assets_commands(data_store());
}

}  // namespace quor
