#pragma once

// The asset register page's figures: each asset of the chosen filter with what the page shows
// beside it, and the summary tiles.

#include "core/assets/asset_figures.h"
#include "core/sqlite/connection.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

enum class AssetFilter { all, appreciating, depreciating };

// "all", "appreciating" or "depreciating"; any other text is refused
// ("Unknown asset filter: <text>").
AssetFilter read_asset_filter(std::string_view text);

struct AssetRow {
  Asset asset;
  std::optional<double> estimate;
  ValueHealth health = ValueHealth::fresh;
  std::optional<double> gain;          // current value less the price; none for an unknown value
  std::optional<double> gain_percent;  // of the price; none as well for a price not above 0
  // How much of the price is paid off, 0 to 100 per cent; none unless a balance remains.
  std::optional<double> paid_share;
  MonthlyCost monthly_cost;
  std::optional<long long> insurance_days;
  std::optional<long long> maintenance_days;
  DateMark insurance_mark = DateMark::none;
  DateMark maintenance_mark = DateMark::none;
  double repairs_total = 0;  // the costs of its repairs
};

// Over the assets whose value is known. The total value and gain follow the filter; the
// appreciating and depreciating sums are of every asset, whatever the filter.
struct AssetSummary {
  double total_value = 0;
  double appreciating = 0;
  double depreciating = 0;
  double total_gain = 0;
};

struct AssetRegister {
  std::string currency;
  std::vector<AssetRow> assets;  // the filtered ones, newest first
  AssetSummary summary;
  bool any_assets = false;  // before filtering
};

// The row's figures for `today`; its repairs' total is the caller's.
AssetRow asset_row(const Asset& asset, const CivilDate& today);

AssetRegister asset_register(Connection& db, AssetFilter filter, const CivilDate& today);

}  // namespace quor
