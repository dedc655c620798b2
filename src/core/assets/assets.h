#pragma once

#include "core/platform/civil_date.h"
#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"
#include "core/store/references.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// Every update and delete below acts on the record as its page showed it (record_versions.h):
// refused when it is gone or was changed since. An added value point or repair throws
// kAssetGone (references.h) when no asset has the id.

// What the asset editor writes.
struct AssetFields {
  std::string name;
  std::string category;  // "appreciating" or "depreciating"
  std::string asset_type;
  double purchase_price = 0;
  std::string purchase_date;
  double current_value = 0;
  std::optional<std::int64_t> account_id;
  std::optional<std::string> notes;
  std::optional<std::int64_t> year;
  std::optional<std::string> model;
  std::optional<double> mileage;
  std::optional<double> area_sqm;
  bool value_known = true;  // false: the user does not know what it is worth now
  std::optional<double> remaining_balance;
  std::optional<double> monthly_payment;
  std::optional<std::int64_t> recurring_id;
  std::optional<std::string> insurance_provider;
  std::optional<std::string> insurance_policy;
  std::optional<double> insurance_premium;
  std::optional<std::string> insurance_expiry;
  std::optional<std::string> next_maintenance;
  std::optional<std::string> maintenance_note;
};

struct Asset {
  std::int64_t id = 0;
  std::int64_t version = 1;
  AssetFields fields;
  std::optional<std::string> created_at;
  std::optional<std::string> updated_at;
};

// A value the user recorded for an asset on a date.
struct AssetValuePoint {
  std::int64_t id = 0;
  std::int64_t version = 1;
  double value = 0;
  std::string recorded_date;
};

struct AssetRepair {
  std::int64_t id = 0;
  std::int64_t version = 1;
  std::int64_t asset_id = 0;
  std::string date;
  std::string description;
  double cost = 0;
  std::optional<std::string> shop;
  std::optional<std::string> created_at;
};

// Newest first.
std::vector<Asset> list_assets(Connection& connection);

// Adds the asset and, when its value is known, its first value point: the current value on the
// purchase date, or on `today` when the asset has no purchase date. Both or neither are
// written. The result is the asset's insert (last_insert_id is the new asset's id).
ExecuteResult create_asset(Connection& connection, const AssetFields& asset,
                           const CivilDate& today);

ExecuteResult update_asset(Connection& connection, const ShownRecord& shown,
                           const AssetFields& asset);

// The asset's value is now `value`, and known. Adds no value point.
ExecuteResult set_asset_current_value(Connection& connection, const ShownRecord& shown,
                                      double value);

// The asset's value points and repairs go with it; its policies stay, linked to no asset.
ExecuteResult delete_asset(Connection& connection, const ShownRecord& shown);

// Oldest first.
std::vector<AssetValuePoint> list_asset_value_history(Connection& connection,
                                                      std::int64_t asset_id);
ExecuteResult add_asset_value_history(Connection& connection, std::int64_t asset_id, double value,
                                      const std::string& recorded_date);

// Latest first.
std::vector<AssetRepair> list_asset_repairs(Connection& connection, std::int64_t asset_id);
ExecuteResult add_asset_repair(Connection& connection, std::int64_t asset_id,
                               const std::string& date, const std::string& description, double cost,
                               const std::optional<std::string>& shop);
ExecuteResult delete_asset_repair(Connection& connection, const ShownRecord& shown);

}  // namespace quor
