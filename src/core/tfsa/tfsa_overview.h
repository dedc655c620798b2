#pragma once

#include "core/cards/accounts_page_figures.h"
#include "core/finance/tfsa.h"
#include "core/platform/civil_date.h"
#include "core/sqlite/connection.h"
#include "core/tfsa/tfsa_contributions.h"
#include "core/tfsa/tfsa_limits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// Everything the tax-free savings page shows, read in one go. "This year" is the tax year that
// contains `today`, whether or not the tax tables know it.

// The contributions dated in one tax year, always against that year's table limit, whatever
// custom limit is set.
struct TfsaYearRow {
  std::string key;
  double total = 0;
  std::optional<double> limit;  // none before the accounts existed
  double use = 0;               // per cent, at most 100; 0 without a limit above 0
  bool is_over = false;         // total above the limit
  MeterLevel level = MeterLevel::normal;
  bool is_current = false;
};

struct TfsaCard {
  std::int64_t id = 0;
  std::string name;
  std::string color;
  double balance = 0;
};

struct TfsaContributionRow {
  TfsaContribution contribution;
  std::optional<TfsaCard> card;  // none without a card, or when its card is gone
};

// Use of a limit in per cent, at most 100; 0 for no limit or one that is not above 0.
double limit_use(double total, std::optional<double> limit);

// The negative colour when over, amber above 75 %, else the primary colour.
MeterLevel limit_level(double use, bool is_over);

struct TfsaOverview {
  std::string currency;
  std::string tax_year;
  std::optional<double> table_annual_limit;
  CustomTfsaLimits custom;
  finance::TfsaSummary summary;  // against the custom limits, else the tables'
  double annual_use = 0;
  double lifetime_use = 0;
  MeterLevel annual_level = MeterLevel::normal;
  MeterLevel lifetime_level = MeterLevel::normal;
  std::optional<TfsaCard> linked_card;  // the first card created whose purpose is "tfsa"
  // The linked card's balance less the lifetime total, while that total is above 0.
  std::optional<double> growth;
  // Latest tax year first. A contribution whose stored date is no date is in no year.
  std::vector<TfsaYearRow> years;
  std::vector<TfsaContributionRow> contributions;  // latest date first
  std::vector<TfsaCard> cards;                     // every card, oldest first
};

TfsaOverview tfsa_overview(Connection& db, const CivilDate& today);

}  // namespace quor
