/*
 * Reads and writes assets, their dated value points and their repairs in SQLite. A write that
 * takes values checks them against the column rules before its SQL runs; checks on a shown version
 * or a linked record share a transaction with the statement they guard. The full asset row follows
 * one column list, and the code that binds the fields and the code that reads them both depend on
 * its order, so the three must change together. Rows added under an asset are inserted from a
 * SELECT on assets, which makes the existence check part of the insert.
 */
#include "core/assets/assets.h"

#include "core/sqlite/row_reader.h"
#include "core/sqlite/transaction.h"
#include "core/store/changed_rows.h"
#include "core/store/column_checks.h"
#include "core/store/references.h"

namespace quor {
namespace {

// The editor's columns, in the order of asset_values().
constexpr const char* kAssetColumns =
    "name, category, asset_type, purchase_price, purchase_date, current_value, account_id, notes,"
    " year, model, mileage, area_sqm, value_known, remaining_balance, monthly_payment,"
    " recurring_id, insurance_provider, insurance_policy, insurance_premium, insurance_expiry,"
    " next_maintenance, maintenance_note";

// Checks the fields, then lays them out as the 22 values kAssetColumns names. They bind by
// position, so a swap here could put a value in the wrong column with no SQL error. account_id and
// recurring_id are left to require_links(), which has the connection, and value_known becomes 0 or
// 1 without a rule.
std::vector<SqlValue> asset_values(const AssetFields& a) {
  require_stored(rule_of("assets", "name"), a.name);
  require_stored(rule_of("assets", "category"), a.category);
  require_stored(rule_of("assets", "asset_type"), a.asset_type);
  require_stored(rule_of("assets", "purchase_price"), a.purchase_price);
  require_stored(rule_of("assets", "purchase_date"), a.purchase_date);
  require_stored(rule_of("assets", "current_value"), a.current_value);
  require_stored(rule_of("assets", "notes"), a.notes);
  require_stored(rule_of("assets", "year"), a.year);
  require_stored(rule_of("assets", "model"), a.model);
  require_stored(rule_of("assets", "mileage"), a.mileage);
  require_stored(rule_of("assets", "area_sqm"), a.area_sqm);
  require_stored(rule_of("assets", "remaining_balance"), a.remaining_balance);
  require_stored(rule_of("assets", "monthly_payment"), a.monthly_payment);
  require_stored(rule_of("assets", "insurance_provider"), a.insurance_provider);
  require_stored(rule_of("assets", "insurance_policy"), a.insurance_policy);
  require_stored(rule_of("assets", "insurance_premium"), a.insurance_premium);
  require_stored(rule_of("assets", "insurance_expiry"), a.insurance_expiry);
  require_stored(rule_of("assets", "next_maintenance"), a.next_maintenance);
  require_stored(rule_of("assets", "maintenance_note"), a.maintenance_note);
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

// The card and the recurring payment the asset names, looked for inside the write.
void require_links(Connection& connection, const AssetFields& a) {
  // Looked up before the transaction, the card or recurring item could be deleted by the time the
  // asset row is written.
  require_reference(connection, rule_of("assets", "account_id"), a.account_id);
  require_reference(connection, rule_of("assets", "recurring_id"), a.recurring_id);
}

AssetFields read_asset_fields(RowReader& row) {
  // Each call on row takes the next column, and a braced list is evaluated from left to right, so
  // these reads follow kAssetColumns one for one. A column added there needs its read at the same
  // place, or the fields after it get their neighbour's value.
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
  // id and version stand before the shared columns and the timestamps after them, the order the
  // reader below takes them in. Assets with an equal created_at come with the higher id first.
  std::string sql = std::string("SELECT id, version, ") + kAssetColumns +
                    ", created_at, updated_at FROM assets ORDER BY created_at DESC, id DESC";
  return read_records<Asset>(connection, sql, {}, [](RowReader& row) {
    Asset asset;
    asset.id = row.integer();
    asset.version = row.integer();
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
  const std::vector<SqlValue> values = asset_values(asset);
  return with_transaction(connection, [&] {
    require_links(connection, asset);
    // Held because the value point below is an insert of its own, and the caller must get the
    // asset's last_insert_id, not the point's.
    ExecuteResult created = execute(connection, sql, values);
    if (asset.value_known) {
      // An empty purchase date does not parse, so a value of 150000 saved on 2026-03-10 gets its
      // first point on that day; with purchase date 2024-03-10 the point goes there instead.
      bool dated = parse_civil_date(asset.purchase_date).has_value();
      add_asset_value_history(connection, created.last_insert_id, asset.current_value,
                              dated ? asset.purchase_date : format_civil_date(today));
    }
    return created;
  });
}

ExecuteResult update_asset(Connection& connection, const ShownRecord& shown,
                           const AssetFields& asset) {
  std::vector<SqlValue> values = asset_values(asset);
  // The 23rd value, for the WHERE that ends the statement, so it must be added last.
  values.push_back(shown.id);
  return with_transaction(connection, [&] {
    // Comes before the links, so an editor open on a deleted or changed asset is told that first,
    // even when its card is gone too.
    require_shown(connection, records::asset, shown);
    require_links(connection, asset);
    // The SET list repeats kAssetColumns by hand in the same order, so a new column has to be
    // added here as well. No value point is written even when current_value changes; a caller that
    // wants one adds it.
    return execute(connection,
                   "UPDATE assets SET name = ?, category = ?, asset_type = ?, purchase_price = ?,"
                   " purchase_date = ?, current_value = ?, account_id = ?, notes = ?, year = ?,"
                   " model = ?, mileage = ?, area_sqm = ?, value_known = ?, remaining_balance = ?,"
                   " monthly_payment = ?, recurring_id = ?, insurance_provider = ?,"
                   " insurance_policy = ?, insurance_premium = ?, insurance_expiry = ?,"
                   " next_maintenance = ?, maintenance_note = ?, updated_at = CURRENT_TIMESTAMP"
                   " WHERE id = ?",
                   values);
  });
}

ExecuteResult set_asset_current_value(Connection& connection, const ShownRecord& shown,
                                      double value) {
  require_stored(rule_of("assets", "current_value"), value);
  return with_transaction(connection, [&] {
    require_shown(connection, records::asset, shown);
    // value_known is set along with the number, so an asset of unknown worth becomes known even
    // when the new value is 0.
    return execute(connection,
                   "UPDATE assets SET current_value = ?, value_known = 1,"
                   " updated_at = CURRENT_TIMESTAMP WHERE id = ?",
                   {value, shown.id});
  });
}

ExecuteResult delete_asset(Connection& connection, const ShownRecord& shown) {
  return with_transaction(connection, [&] {
    require_shown(connection, records::asset, shown);
    // Names only the assets row; this function does not itself touch value points, repairs or
    // policies.
    return execute(connection, "DELETE FROM assets WHERE id = ?", {shown.id});
  });
}

std::vector<AssetValuePoint> list_asset_value_history(Connection& connection,
                                                      std::int64_t asset_id) {
  // An id that no asset has gives an empty list, the same as an asset without points. Dates
  // written YYYY-MM-DD sort as text in date order, and id orders the points of one day.
  return read_records<AssetValuePoint>(
      connection,
      "SELECT id, version, value, recorded_date FROM asset_value_history WHERE asset_id = ?"
      " ORDER BY recorded_date ASC, id ASC",
      {asset_id}, [](RowReader& row) {
        return AssetValuePoint{.id = row.integer(),
                               .version = row.integer(),
                               .value = row.real(),
                               .recorded_date = row.text()};
      });
}

// Opens no transaction, as the existence check and the insert are one statement; create_asset()
// calls it inside its own, so a throw here undoes the new asset too. The asset id binds last, to
// the WHERE, though it fills the first column. With no such asset the SELECT gives no row, 0 rows
// change and require_changed() throws kAssetGone.
ExecuteResult add_asset_value_history(Connection& connection, std::int64_t asset_id, double value,
                                      const std::string& recorded_date) {
  require_stored(rule_of("asset_value_history", "asset_id"), asset_id);
  require_stored(rule_of("asset_value_history", "value"), value);
  require_stored(rule_of("asset_value_history", "recorded_date"), recorded_date);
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
      "SELECT id, version, asset_id, date, description, cost, shop, created_at"
      " FROM asset_repairs WHERE asset_id = ? ORDER BY date DESC, id DESC",
      {asset_id}, [](RowReader& row) {
        return AssetRepair{.id = row.integer(),
                           .version = row.integer(),
                           .asset_id = row.integer(),
                           .date = row.text(),
                           .description = row.text(),
                           .cost = row.real(),
                           .shop = row.optional_text(),
                           .created_at = row.optional_text()};
      });
}

// Inserts through a SELECT on assets as add_asset_value_history() does. It asks for no version of
// the asset, so a repair can be added from a page whose asset was edited since.
ExecuteResult add_asset_repair(Connection& connection, std::int64_t asset_id,
                               const std::string& date, const std::string& description, double cost,
                               const std::optional<std::string>& shop) {
  require_stored(rule_of("asset_repairs", "asset_id"), asset_id);
  require_stored(rule_of("asset_repairs", "date"), date);
  require_stored(rule_of("asset_repairs", "description"), description);
  require_stored(rule_of("asset_repairs", "cost"), cost);
  require_stored(rule_of("asset_repairs", "shop"), shop);
  return require_changed(
      execute(connection,
              "INSERT INTO asset_repairs (asset_id, date, description, cost, shop)"
              " SELECT id, ?, ?, ?, ? FROM assets WHERE id = ?",
              {date, description, cost, nullable(shop), asset_id}),
      kAssetGone);
}

ExecuteResult delete_asset_repair(Connection& connection, const ShownRecord& shown) {
  return with_transaction(connection, [&] {
    // Compares the version of the repair itself, not of the asset it belongs to.
    require_shown(connection, records::repair, shown);
    return execute(connection, "DELETE FROM asset_repairs WHERE id = ?", {shown.id});
  });
}

}  // namespace quor
