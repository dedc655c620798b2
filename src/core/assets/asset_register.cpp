/*
 * Builds the asset register from the database for one filter and one day. The assets are read
 * once, unfiltered; that list first feeds the summary, and then the assets that pass the filter
 * become rows. Each row takes its figures from the asset functions, and its repair total is added
 * afterwards from a single grouped query. Nothing is written.
 */
#include "core/assets/asset_register.h"

#include "core/money/cents.h"
#include "core/sqlite/query.h"
#include "core/sqlite/statement.h"
#include "core/store/settings.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace quor {
namespace {

// Under the filter for all, an asset passes whatever its category text is, even one that is
// neither of the two.
bool passes(AssetFilter filter, const Asset& asset) {
  switch (filter) {
    case AssetFilter::appreciating:
      return asset.fields.category == "appreciating";
    case AssetFilter::depreciating:
      return asset.fields.category == "depreciating";
    case AssetFilter::all:
      break;
  }
  return true;
}

std::optional<double> paid_share(const AssetFields& a) {
  // A balance of 0 gives no share rather than 100 per cent: a share is shown just while something
  // is still owed.
  if (!a.remaining_balance || !(*a.remaining_balance > 0)) return std::nullopt;
  // Keeps the division below from a price of 0.
  if (!(a.purchase_price > 0)) return 0.0;
  // With a price of 200000 and 50000 still owed the share is 75. A balance of 250000 would give
  // -25, which the clamp turns into 0.
  double paid = (a.purchase_price - *a.remaining_balance) / a.purchase_price * 100;
  return std::clamp(paid, 0.0, 100.0);
}

AssetSummary summary_of(const std::vector<Asset>& all, AssetFilter filter) {
  AssetSummary summary;
  double filtered_price = 0;
  for (const Asset& asset : all) {
    const AssetFields& a = asset.fields;
    // Comes before the sums so that the price of an asset with an unknown value is left out too;
    // otherwise its whole price would count as a loss.
    if (!a.value_known) continue;
    if (a.category == "appreciating") summary.appreciating += a.current_value;
    if (a.category == "depreciating") summary.depreciating += a.current_value;
    // Must stay below the two category sums, which do not follow the filter, and above the total
    // and the price, which do.
    if (!passes(filter, asset)) continue;
    summary.total_value += a.current_value;
    filtered_price += a.purchase_price;
  }
  summary.appreciating = round_cents(summary.appreciating);
  summary.depreciating = round_cents(summary.depreciating);
  summary.total_value = round_cents(summary.total_value);
  // Taken from the total already rounded, so the gain fits the total shown beside it.
  summary.total_gain = round_cents(summary.total_value - filtered_price);
  return summary;
}

// The sum of each asset's repair costs, by asset id.
std::map<std::int64_t, double> repair_totals(Connection& db) {
  std::map<std::int64_t, double> totals;
  // An asset without repairs has no entry in the map, so a lookup must allow for a missing id.
  for_each_row(db, "SELECT asset_id, SUM(cost) FROM asset_repairs GROUP BY asset_id", {},
               [&](const Statement& row) {
                 totals[row.column_integer(0)] = round_cents(row.column_real(1));
               });
  return totals;
}

}  // namespace

AssetFilter read_asset_filter(std::string_view text) {
  if (text == "all") return AssetFilter::all;
  if (text == "appreciating") return AssetFilter::appreciating;
  if (text == "depreciating") return AssetFilter::depreciating;
  throw std::invalid_argument("Unknown asset filter: " + std::string(text));
}

AssetRow asset_row(const Asset& asset, const CivilDate& today) {
  const AssetFields& a = asset.fields;
  AssetRow row;
  row.asset = asset;
  row.estimate = asset_value_estimate(asset, today);
  row.health = asset_value_health(asset, today);
  if (a.value_known) {
    row.gain = a.current_value - a.purchase_price;
    // A price of 0 still has a gain but no percentage. Bought for 200000 and now worth 150000, the
    // gain is -50000 and the percentage -25.
    if (a.purchase_price > 0) row.gain_percent = *row.gain / a.purchase_price * 100;
  }
  row.paid_share = paid_share(a);
  row.monthly_cost = asset_monthly_cost(asset, today);
  row.insurance_days = days_until(a.insurance_expiry, today);
  row.maintenance_days = days_until(a.next_maintenance, today);
  // Both marks read the day counts set just above, so those have to be filled first.
  row.insurance_mark = insurance_expiry_mark(row.insurance_days);
  row.maintenance_mark = maintenance_mark(row.maintenance_days);
  return row;
}

AssetRegister asset_register(Connection& db, AssetFilter filter, const CivilDate& today) {
  AssetRegister out;
  out.currency = get_setting(db, "currency").value_or("ZAR");
  std::vector<Asset> all = list_assets(db);
  out.any_assets = !all.empty();
  out.summary = summary_of(all, filter);
  std::map<std::int64_t, double> repairs = repair_totals(db);
  for (const Asset& asset : all) {
    if (!passes(filter, asset)) continue;
    out.assets.push_back(asset_row(asset, today));
    // When no repairs are found the row keeps its default total of 0.
    if (auto total = repairs.find(asset.id); total != repairs.end())
      out.assets.back().repairs_total = total->second;
  }
  return out;
}

}  // namespace quor
