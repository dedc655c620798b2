/*
 * Gathers the figures of the tax-free savings page in one pass over the database. Contributions
 * and accounts are each read once; the contributions feed the summary, the rows per tax year and
 * the list, and the accounts feed the cards and the linked card. The summary is measured against
 * the custom limits where set, the year rows against the tables. Both go through the same two
 * functions for percentage and colour level.
 */
#include "core/tfsa/tfsa_overview.h"

#include "core/finance/tax_tables.h"
#include "core/ledger/ledger_accounts.h"
#include "core/money/cents.h"
#include "core/store/settings.h"

#include <algorithm>
#include <map>

namespace quor {
namespace {

using finance::TFSA_LIFETIME_LIMIT;

// The comparison is strict: 34500 of 46000 is exactly 75 % and still normal.
constexpr double kAmberAbove = 75;

TfsaCard tfsa_card(const AccountWithBalance& account) {
  return {account.id, account.name, account.color, account.balance};
}

std::optional<TfsaCard> card_with_id(const std::vector<TfsaCard>& cards,
                                     std::optional<std::int64_t> id) {
  if (!id) return std::nullopt;
  auto found =
      std::find_if(cards.begin(), cards.end(), [&](const TfsaCard& c) { return c.id == *id; });
  if (found == cards.end()) return std::nullopt;
  return *found;
}

// Takes the first match by position, so the choice depends on the order of the account list.
std::optional<TfsaCard> linked_card(const std::vector<AccountWithBalance>& accounts) {
  for (const auto& account : accounts)
    if (account.purpose == "tfsa") return tfsa_card(account);
  return std::nullopt;
}

std::vector<TfsaYearRow> year_rows(const std::vector<TfsaContribution>& contributions,
                                   int current_start_year) {
  // Sorted with the greatest start year first, which gives the rows their order. A year without a
  // counted contribution gets no row.
  std::map<int, double, std::greater<>> totals;
  for (const auto& contribution : contributions) {
    // 28 February 2026 falls under start year 2025 and 1 March 2026 under 2026. Rows with an
    // unreadable date or an amount not above 0 are passed over.
    auto date = parse_civil_date(contribution.date);
    if (date && contribution.amount > 0)
      totals[finance::tax_year_start(*date)] += contribution.amount;
  }
  std::vector<TfsaYearRow> rows;
  for (const auto& [start_year, total] : totals) {
    TfsaYearRow row;
    row.key = finance::tax_year_key(start_year);
    // Rounded before the comparison with the limit, so that the tiny error of adding doubles
    // cannot push a total that equals the limit over it.
    row.total = round_cents(total);
    // A restored row dated in the year 9999 has a five-digit second year, which no key holds.
    if (finance::parse_tax_year_key(row.key)) row.limit = finance::tfsa_annual_limit(row.key);
    row.use = limit_use(row.total, row.limit);
    row.is_over = row.limit && row.total > *row.limit;
    row.level = limit_level(row.use, row.is_over);
    row.is_current = start_year == current_start_year;
    rows.push_back(row);
  }
  return rows;
}

std::vector<finance::TfsaContribution> summary_input(
    const std::vector<TfsaContribution>& contributions) {
  std::vector<finance::TfsaContribution> input;
  // Nothing is filtered here: a contribution without a readable date belongs to no year but still
  // has to reach the lifetime total.
  for (const auto& c : contributions) input.push_back({c.amount, c.date});
  return input;
}

}  // namespace

double limit_use(double total, std::optional<double> limit) {
  // Covers a limit of 0 as well as none, so the division below never has a zero divisor.
  if (!limit || !(*limit > 0)) return 0;
  // The cap hides how far over a total is: 38000 of 36000 would be about 105.6 and becomes 100.
  // That is why being over is passed on separately.
  return std::min(100.0, total / *limit * 100);
}

MeterLevel limit_level(double use, bool is_over) {
  // Asked first because use stops at 100: 46000 and 46000.01 against 46000 both give 100, and
  // is_over alone tells them apart.
  if (is_over) return MeterLevel::over;
  return use > kAmberAbove ? MeterLevel::warning : MeterLevel::normal;
}

TfsaOverview tfsa_overview(Connection& db, const CivilDate& today) {
  TfsaOverview out;
  out.currency = get_setting(db, "currency").value_or("ZAR");
  out.tax_year = finance::current_tax_year_key(today);
  out.table_annual_limit = finance::tfsa_annual_limit(out.tax_year);
  out.custom = load_custom_tfsa_limits(db);

  std::vector<TfsaContribution> contributions = list_tfsa_contributions(db);
  // The test is whether a custom limit is set, not whether it is above 0, so a custom 0 replaces
  // the table's limit.
  out.summary = finance::tfsa_summary(
      summary_input(contributions), out.custom.annual ? out.custom.annual : out.table_annual_limit,
      out.custom.lifetime.value_or(TFSA_LIFETIME_LIMIT), today);
  out.annual_use = limit_use(out.summary.contributed_this_year, out.summary.annual_limit);
  out.lifetime_use = limit_use(out.summary.contributed_lifetime, out.summary.lifetime_limit);
  out.annual_level = limit_level(out.annual_use, out.summary.is_over_annual);
  out.lifetime_level = limit_level(out.lifetime_use, out.summary.is_over_lifetime);

  std::vector<AccountWithBalance> accounts = list_accounts_with_balances(db);
  // The cards must be filled before the contributions are paired with them further down.
  for (const auto& account : accounts) out.cards.push_back(tfsa_card(account));
  out.linked_card = linked_card(accounts);
  // A balance of 12500 against 10000 contributed gives 2500; a balance below the total gives a
  // negative growth.
  if (out.linked_card && out.summary.contributed_lifetime > 0)
    out.growth = round_cents(out.linked_card->balance - out.summary.contributed_lifetime);

  out.years = year_rows(contributions, finance::tax_year_start(today));
  for (auto& contribution : contributions)
    out.contributions.push_back({contribution, card_with_id(out.cards, contribution.account_id)});
  return out;
}

}  // namespace quor
