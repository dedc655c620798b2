#pragma once

#include "core/finance/interest.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::tools {

// Account growth: up to four accounts or temporary cards projected over the horizons of
// PROJECTION_PERIODS, with the reasons the best one wins.

inline constexpr std::size_t kMaxGrowthSlots = 4;

// One compared account or temporary card, its figures as typed (blank reads as 0).
struct GrowthSlot {
  std::string name;
  std::string balance;
  std::string rate;                        // annual percent
  std::string interest_type = "compound";  // "simple"; anything else compounds
  std::string freq = "monthly";            // "daily", "monthly" or "annually"
  std::string contribution;                // the what-if amount paid in every month
};

// One horizon of PROJECTION_PERIODS with every slot's projected value and gain (value less
// balance), and the slots that tie for the highest value.
struct GrowthRow {
  std::string_view label;
  double years = 0;
  std::vector<double> values;
  std::vector<double> gains;
  std::vector<std::size_t> best;
};

// What the reasons compare of one slot, at the selected horizon.
struct GrowthSide {
  std::size_t slot = 0;
  double value = 0;
  double gain = 0;
  double rate = 0;
  double balance = 0;
  double contribution = 0;  // monthly
};

// The two highest values at the selected horizon (the earlier slot first when they tie).
struct GrowthWhy {
  GrowthSide best;
  GrowthSide second;
  double difference = 0;          // of the values
  std::optional<double> percent;  // the difference over the second's value; none at or below 0
  double rate_difference = 0;     // best's rate less second's
  double gain_difference = 0;     // best's gain less second's
};

struct GrowthProjection {
  std::vector<std::string> labels;  // each slot's name in title case, "Untitled" when blank
  std::vector<GrowthRow> rows;      // one per horizon, in PROJECTION_PERIODS order
  std::vector<std::size_t> best;    // the slots tying for the highest value at the selected horizon
  std::optional<GrowthWhy> why;     // with at least two slots
};

// The contribution per compounding period of a monthly amount: twelve monthly amounts a year
// spread over the periods, so daily compounding takes monthly * 12 / 365 a day.
double contribution_per_period(double monthly, finance::Compounding frequency);

// The projection of `slots` (at most kMaxGrowthSlots) with `horizon_years` (1, 5 or 10) as the
// selected horizon; nullopt when a figure is not a finite number. Throws std::invalid_argument
// for too many slots, another horizon or an unknown frequency.
std::optional<GrowthProjection> growth_projection(const std::vector<GrowthSlot>& slots,
                                                  double horizon_years);

// True for the horizons the page offers: 1, 5 and 10 years.
bool is_growth_horizon(double years);

}  // namespace quor::tools
