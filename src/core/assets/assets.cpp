#include "core/assets/assets.h"

#include "core/sqlite/row_reader.h"
#include "core/sqlite/transaction.h"
#include "core/store/changed_rows.h"
#include "core/store/value_checks.h"

namespace quor {
namespace {

// The editor's columns, in the order of asset_values().
constexpr const char* kAssetColumns =
    "name, category, asset_type, purchase_price, purchase_date, current_value, account_id, notes,"
    " year, model, mileage, area_sqm, value_known, remaining_balance, monthly_payment,"
    " recurring_id, insurance_provider, insurance_policy, insurance_premium, insurance_expiry,"
    " next_maintenance, maintenance_note";

std::vector<SqlValue> asset_values(const AssetFields& a) {
  require_amount(a.purchase_price, "Purchase price");
  require_amount(a.current_value, "Current value");
  require_amount(a.remaining_balance, "Remaining balance");
  require_amount(a.monthly_payment, "Monthly payment");
  require_amount(a.insurance_premium, "Insurance premium");
  require_text(a.name, "Name", kShortTextLength);
  require_text(a.category, "Category", kShortTextLength);
  require_text(a.asset_type, "Asset type", kShortTextLength);
  require_text(a.notes, "Notes", kLongTextLength);
  require_text(a.model, "Model", kShortTextLength);
  require_text(a.insurance_provider, "Insurance provider", kShortTextLength);
  require_text(a.insurance_policy, "Insurance policy", kShortTextLength);
  require_text(a.maintenance_note, "Maintenance note", kLongTextLength);
  return {a.name,
          a.category,
          a.asset_type,
          a.purchase_price,
          a.purchase_date,
          a.current_value,
          nullable(a.account_id),
          nullable(a.notes),
          nullable(a.year),
          nullable(a.model),
          nullable(a.mileage),
          nullable(a.area_sqm),
          std::int64_t{a.value_known ? 1 : 0},
          nullable(a.remaining_balance),
          nullable(a.monthly_payment),
          nullable(a.recurring_id),
          nullable(a.insurance_provider),
          nullable(a.insurance_policy),
          nullable(a.insurance_premium),
          nullable(a.insurance_expiry),
          nullable(a.next_maintenance),
          nullable(a.maintenance_note)};
}

AssetFields read_asset_fields(RowReader& row) {
  return AssetFields{.name = row.text(),
                     .category = row.text(),
                     .asset_type = row.text(),
                     .purchase_price = row.real(),
                     .purchase_date = row.text(),
                     .current_value = row.real(),
                     .account_id = row.optional_integer(),
                     .notes = row.optional_text(),
                     .year = row.optional_integer(),
                     .model = row.optional_text(),
                     .mileage = row.optional_real(),
                     .area_sqm = row.optional_real(),
                     .value_known = row.flag(),
                     .remaining_balance = row.optional_real(),
                     .monthly_payment = row.optional_real(),
                     .recurring_id = row.optional_integer(),
                     .insurance_provider = row.optional_text(),
                     .insurance_policy = row.optional_text(),
                     .insurance_premium = row.optional_real(),
                     .insurance_expiry = row.optional_text(),
                     .next_maintenance = row.optional_text(),
                     .maintenance_note = row.optional_text()};
}

}  // namespace

std::vector<Asset> list_assets(Connection& connection) {
  std::string sql = std::string("SELECT id, ") + kAssetColumns +
                    ", created_at, updated_at FROM assets ORDER BY created_at DESC, id DESC";
  return read_records<Asset>(connection, sql, {}, [](RowReader& row) {
    Asset asset;
    asset.id = row.integer();
    asset.fields = read_asset_fields(row);
    asset.created_at = row.optional_text();
    asset.updated_at = row.optional_text();
    return asset;
  });
}

ExecuteResult create_asset(Connection& connection, const AssetFields& asset,
                           const CivilDate& today) {
  std::string sql = std::string("INSERT INTO assets (") + kAssetColumns +
                    ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  return with_transaction(connection, [&] {
    ExecuteResult created = execute(connection, sql, asset_values(asset));
    if (asset.value_known) {
      bool dated = parse_civil_date(asset.purchase_date).has_value();
      add_asset_value_history(connection, created.last_insert_id, asset.current_value,
                              dated ? asset.purchase_date : format_civil_date(today));
    }
    return created;
  });
}

ExecuteResult update_asset(Connection& connection, std::int64_t id, const AssetFields& asset) {
  std::vector<SqlValue> values = asset_values(asset);
  values.push_back(id);
  return require_changed(
      execute(connection,
              "UPDATE assets SET name = ?, category = ?, asset_type = ?, purchase_price = ?,"
              " purchase_date = ?, current_value = ?, account_id = ?, notes = ?, year = ?,"
              " model = ?, mileage = ?, area_sqm = ?, value_known = ?, remaining_balance = ?,"
              " monthly_payment = ?, recurring_id = ?, insurance_provider = ?,"
              " insurance_policy = ?, insurance_premium = ?, insurance_expiry = ?,"
              " next_maintenance = ?, maintenance_note = ?, updated_at = CURRENT_TIMESTAMP"
              " WHERE id = ?",
              values),
      kAssetGone);
}

ExecuteResult set_asset_current_value(Connection& connection, std::int64_t id, double value) {
  require_amount(value, "Current value");
  return require_changed(execute(connection,
                                 "UPDATE assets SET current_value = ?, value_known = 1,"
                                 " updated_at = CURRENT_TIMESTAMP WHERE id = ?",
                                 {value, id}),
                         kAssetGone);
}

ExecuteResult delete_asset(Connection& connection, std::int64_t id) {
  return require_changed(execute(connection, "DELETE FROM assets WHERE id = ?", {id}), kAssetGone);
}

std::vector<AssetValuePoint> list_asset_value_history(Connection& connection,
                                                      std::int64_t asset_id) {
  return read_records<AssetValuePoint>(
      connection,
      "SELECT id, value, recorded_date FROM asset_value_history WHERE asset_id = ?"
      " ORDER BY recorded_date ASC, id ASC",
      {asset_id}, [](RowReader& row) {
        return AssetValuePoint{
            .id = row.integer(), .value = row.real(), .recorded_date = row.text()};
      });
}

ExecuteResult add_asset_value_history(Connection& connection, std::int64_t asset_id, double value,
                                      const std::string& recorded_date) {
  require_amount(value, "Value");
  // Written only while the asset exists, so an asset deleted meanwhile is named, never
  // reported as a failed key.
  return require_changed(execute(connection,
                                 "INSERT INTO asset_value_history (asset_id, value, recorded_date)"
                                 " SELECT id, ?, ? FROM assets WHERE id = ?",
                                 {value, recorded_date, asset_id}),
                         kAssetGone);
}

std::vector<AssetRepair> list_asset_repairs(Connection& connection, std::int64_t asset_id) {
  return read_records<AssetRepair>(
      connection,
      "SELECT id, asset_id, date, description, cost, shop, created_at FROM asset_repairs"
      " WHERE asset_id = ? ORDER BY date DESC, id DESC",
      {asset_id}, [](RowReader& row) {
        return AssetRepair{.id = row.integer(),
                           .asset_id = row.integer(),
                           .date = row.text(),
                           .description = row.text(),
                           .cost = row.real(),
                           .shop = row.optional_text(),
                           .created_at = row.optional_text()};
      });
}

ExecuteResult add_asset_repair(Connection& connection, std::int64_t asset_id,
                               const std::string& date, const std::string& description, double cost,
                               const std::optional<std::string>& shop) {
  require_amount(cost, "Cost");
  require_text(description, "Description", kLongTextLength);
  require_text(shop, "Shop", kShortTextLength);
  return require_changed(
      execute(connection,
              "INSERT INTO asset_repairs (asset_id, date, description, cost, shop)"
              " SELECT id, ?, ?, ?, ? FROM assets WHERE id = ?",
              {date, description, cost, nullable(shop), asset_id}),
      kAssetGone);
}

ExecuteResult delete_asset_repair(Connection& connection, std::int64_t id) {
  return require_changed(execute(connection, "DELETE FROM asset_repairs WHERE id = ?", {id}),
                         "This repair no longer exists.");
}

}  // namespace quor
