// The JSON face of assets (with their value history and repairs) and insurance policies.
#include "core/assets/asset_commands.h"

#include "core/assets/asset_json.h"

#include "core/assets/assets.h"
#include "core/assets/insurance_policies.h"
#include "core/platform/clock.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

// Reads the full set of asset fields for both create and update, so an update carries the whole
// record and not just its changes: an optional argument left out arrives as an empty field.
// valueKnown counts as true when absent. The designated initializers must stay in the order
// AssetFields declares its members, or this does not compile.
AssetFields asset_arg(const Args& args) {
  return {.name = args.required<std::string>("name"),
          .category = args.required<std::string>("category"),
          .asset_type = args.required<std::string>("assetType"),
          .purchase_price = args.required<double>("purchasePrice"),
          .purchase_date = args.required<std::string>("purchaseDate"),
          .current_value = args.required<double>("currentValue"),
          .account_id = optional_id_in(args, "accountId"),
          .notes = args.optional<std::string>("notes"),
          .year = args.optional<std::int64_t>("year"),
          .model = args.optional<std::string>("model"),
          .mileage = args.optional<double>("mileage"),
          .area_sqm = args.optional<double>("areaSqm"),
          .value_known = flag_arg(args, "valueKnown", true),
          .remaining_balance = args.optional<double>("remainingBalance"),
          .monthly_payment = args.optional<double>("monthlyPayment"),
          .recurring_id = optional_id_in(args, "recurringId"),
          .insurance_provider = args.optional<std::string>("insuranceProvider"),
          .insurance_policy = args.optional<std::string>("insurancePolicy"),
          .insurance_premium = args.optional<double>("insurancePremium"),
          .insurance_expiry = args.optional<std::string>("insuranceExpiry"),
          .next_maintenance = args.optional<std::string>("nextMaintenance"),
          .maintenance_note = args.optional<std::string>("maintenanceNote")};
}

// Output keys are snake_case, while the arguments read in this file are camelCase. The asset's id
// is not repeated in each point, as the history is listed for one asset at a time.
Json value_point_json(const AssetValuePoint& p) {
  return {
      {"id", p.id}, {"version", p.version}, {"value", p.value}, {"recorded_date", p.recorded_date}};
}

// The shop and creation time may be missing; they are then written as null, so every record has
// the same keys.
Json repair_json(const AssetRepair& r) {
  return {{"id", r.id},
          {"version", r.version},
          {"asset_id", r.asset_id},
          {"date", r.date},
          {"description", r.description},
          {"cost", r.cost},
          {"shop", or_null(r.shop)},
          {"created_at", or_null(r.created_at)}};
}

// Serves create and update alike. A missing type becomes "other" and a missing monthly premium 0,
// while a missing annual premium stays empty and so remains distinct from a premium of 0.
InsurancePolicyFields policy_arg(const Args& args) {
  return {.name = args.required<std::string>("name"),
          .provider = args.required<std::string>("provider"),
          .policy_number = args.optional<std::string>("policyNumber"),
          .policy_type = args.value_or<std::string>("policyType", "other"),
          .monthly_premium = args.value_or<double>("monthlyPremium", 0),
          .annual_premium = args.optional<double>("annualPremium"),
          .coverage_amount = args.optional<double>("coverageAmount"),
          .start_date = args.optional<std::string>("startDate"),
          .expiry_date = args.optional<std::string>("expiryDate"),
          .beneficiary = args.optional<std::string>("beneficiary"),
          .notes = args.optional<std::string>("notes"),
          .asset_id = optional_id_in(args, "assetId")};
}

// A function of its own so that the two list commands can pass it directly as their argument
// reader, while the two add commands use it as one field among several.
std::int64_t asset_id_arg(const Args& args) {
  return id_in(args, "assetId");
}

// Carries the arguments of add_asset_value_history from the reading step to the database step,
// which receives them as a single value.
struct NewValuePoint {
  std::int64_t asset_id;
  double value;
  std::string recorded_date;
};

// The same for add_asset_repair; named fields keep its two neighbouring texts, date and
// description, from being swapped unnoticed.
struct NewRepair {
  std::int64_t asset_id;
  std::string date;
  std::string description;
  double cost;
  std::optional<std::string> shop;
};

// Each command that takes arguments is split in two: one step turns the JSON arguments into typed
// values without a connection, the other gets those values together with the connection. Lists
// return their records through list_json, writes return what execute_result_json makes of the
// result.
void add_asset_commands(CommandSet& set, DataStore& store) {
  // Takes no arguments, so there is no reading step.
  set.add(run_on_store(store, "list_assets", Access::read,
                       [](Connection& db) { return list_json(list_assets(db), asset_json); }));
  // Written with store_command because it needs today's date besides its arguments. Both are
  // captured when the inner lambda is made, so the database work starts with them already read and
  // a bad argument is found before it.
  set.add(store_command(store, "create_asset", Access::write, [](const Args& args) -> StoreWork {
    return [asset = asset_arg(args), today = require_civil_date(today_string(), "Today")](
               Connection& db) { return execute_result_json(create_asset(db, asset, today)); };
  }));
  set.add(read_then_run(
      store, "update_asset", Access::write,
      [](const Args& args) {
        // An update needs two things, the record as the caller was shown it and the new fields;
        // the pair keeps them together, first and second in that order.
        return std::pair{shown_arg(args), asset_arg(args)};
      },
      [](Connection& db, const std::pair<ShownRecord, AssetFields>& in) {
        return execute_result_json(update_asset(db, in.first, in.second));
      }));
  // Changes the value alone, so a caller need not send all the fields that update_asset asks for.
  set.add(read_then_run(
      store, "set_asset_current_value", Access::write,
      [](const Args& args) {
        return std::pair{shown_arg(args), args.required<double>("value")};
      },
      [](Connection& db, const std::pair<ShownRecord, double>& in) {
        return execute_result_json(set_asset_current_value(db, in.first, in.second));
      }));
  // The shown record is the only input, so shown_arg itself is the reading step.
  set.add(read_then_run(store, "delete_asset", Access::write, shown_arg,
                        [](Connection& db, const ShownRecord& shown) {
                          return execute_result_json(delete_asset(db, shown));
                        }));
}

// Value points and repairs are listed and added by the id of their asset, whereas a repair is
// deleted by its own shown record.
void add_asset_history_commands(CommandSet& set, DataStore& store) {
  set.add(read_then_run(store, "list_asset_value_history", Access::read, asset_id_arg,
                        [](Connection& db, std::int64_t asset_id) {
                          return list_json(list_asset_value_history(db, asset_id),
                                           value_point_json);
                        }));
  set.add(read_then_run(
      store, "add_asset_value_history", Access::write,
      [](const Args& args) {
        // The date of the point comes from the caller, not from the clock, so values can be
        // recorded for earlier days.
        return NewValuePoint{asset_id_arg(args), args.required<double>("value"),
                             args.required<std::string>("recordedDate")};
      },
      [](Connection& db, const NewValuePoint& p) {
        return execute_result_json(
            add_asset_value_history(db, p.asset_id, p.value, p.recorded_date));
      }));
  set.add(read_then_run(store, "list_asset_repairs", Access::read, asset_id_arg,
                        [](Connection& db, std::int64_t asset_id) {
                          return list_json(list_asset_repairs(db, asset_id), repair_json);
                        }));
  set.add(read_then_run(
      store, "add_asset_repair", Access::write,
      [](const Args& args) {
        // Only the shop may be left out; the fields are filled by position and must follow the
        // order of NewRepair.
        return NewRepair{asset_id_arg(args), args.required<std::string>("date"),
                         args.required<std::string>("description"), args.required<double>("cost"),
                         args.optional<std::string>("shop")};
      },
      [](Connection& db, const NewRepair& r) {
        return execute_result_json(
            add_asset_repair(db, r.asset_id, r.date, r.description, r.cost, r.shop));
      }));
  set.add(read_then_run(store, "delete_asset_repair", Access::write, shown_arg,
                        [](Connection& db, const ShownRecord& shown) {
                          return execute_result_json(delete_asset_repair(db, shown));
                        }));
}

// The same four operations as for assets. Creating a policy does not depend on today's date, so
// here policy_arg can be the whole reading step.
void add_policy_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_insurance_policies", Access::read, [](Connection& db) {
    return list_json(list_insurance_policies(db), policy_json);
  }));
  set.add(read_then_run(store, "create_insurance_policy", Access::write, policy_arg,
                        [](Connection& db, const InsurancePolicyFields& policy) {
                          return execute_result_json(create_insurance_policy(db, policy));
                        }));
  set.add(read_then_run(
      store, "update_insurance_policy", Access::write,
      [](const Args& args) {
        // Read like an asset update: the shown record first, then the complete policy, with
        // policy_arg's defaults applied again. An update that omits policyType therefore passes on
        // "other", not the stored type.
        return std::pair{shown_arg(args), policy_arg(args)};
      },
      [](Connection& db, const std::pair<ShownRecord, InsurancePolicyFields>& in) {
        return execute_result_json(update_insurance_policy(db, in.first, in.second));
      }));
  set.add(read_then_run(store, "delete_insurance_policy", Access::write, shown_arg,
                        [](Connection& db, const ShownRecord& shown) {
                          return execute_result_json(delete_insurance_policy(db, shown));
                        }));
}

}  // namespace

// The one entry point of this code; the three functions it calls are local to it. The commands
// join a set the caller has made, so a new group of commands has to be called from here to be
// reachable.
void add_asset_and_policy_commands(CommandSet& set, DataStore& store) {
  add_asset_commands(set, store);
  add_asset_history_commands(set, store);
  add_policy_commands(set, store);
}

}  // namespace quor
