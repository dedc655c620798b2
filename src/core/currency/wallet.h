#pragma once

#include "core/command/args.h"
#include "core/platform/instant.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::tools {

// The multi-currency wallet's figures: foreign-currency transactions and hand-typed holdings,
// each converted to the home currency with a table of rates the user keeps.

struct WalletCurrency {
  std::string_view code;
  std::string_view name;
};

// The wallet's currencies in the table's order.
extern const std::array<WalletCurrency, 15> WALLET_CURRENCIES;

bool is_wallet_currency(std::string_view code);

// Home-currency units per one unit of `code`; anything not above 0 means "not set".
struct WalletRate {
  std::string code;
  std::string name;
  double rate = 0;
};

using WalletRates = std::vector<WalletRate>;

// The table as built in: the home currency 1, every other currency not set.
WalletRates built_in_wallet_rates(std::string_view home);

// Takes, for each entry of `table`, the rate of the item of `entries` (a JSON array of {code,
// rate}) with its code; other items, names and anything not an array are ignored. A rate may
// be a number or typed text; what does not read as a number is 0.
void overlay_rates(WalletRates& table, const Json& entries);

// The table as stored: entries {code, rate, name} in order.
Json rates_json(const WalletRates& table);

// The rate of `code` in the table, 0 when it has none.
double wallet_rate(const WalletRates& table, std::string_view code);

// A table kept in another home currency's units, in those of `home`: every rate divided by the
// table's rate of `home`, which becomes 1. Without a rate of `home` nothing can be converted,
// and every other rate becomes "not set".
void rebase_rates(WalletRates& table, std::string_view home);

// The transactions in one foreign currency, totalled.
struct ForeignTotal {
  std::string currency;
  double original_total = 0;  // absolute amounts in that currency, income and expenses alike
  std::int64_t count = 0;
  double rate_sum = 0;  // of their exchange rates, 0 for a missing one
};

struct ManualHolding {
  std::string currency;
  double amount = 0;
};

struct WalletHolding {
  std::string currency;
  double original_total = 0;
  double converted_total = 0;  // in the home currency; 0 without a rate
  std::int64_t transaction_count = 0;
  double manual_amount = 0;
  double avg_rate = 0;  // the mean exchange rate of its transactions
};

struct WalletFigures {
  std::vector<WalletHolding> rows;  // highest converted total first
  double total = 0;
  std::vector<std::string> missing_rates;  // held, but no rate to convert them
};

// The rows: `foreign` in its order, manual holdings added to their currency's row (or a new
// row after them, in their order), converted with `table`, then sorted by converted total,
// equal rows keeping their order.
WalletFigures wallet_figures(const WalletRates& table, const std::vector<ManualHolding>& manual,
                             const std::vector<ForeignTotal>& foreign, std::string_view home);

// "YYYY-MM-DD HH:MM" in UTC, the form of the wallet's stamp.
std::string wallet_stamp(InstantMs instant);

// An ISO instant ("2025-03-01T10:20:30.000Z") cut to the stamp's form.
std::string stamp_from_iso(std::string_view iso);

// True when the stamp, read as UTC, lies more than 24 hours before `now`.
bool stamp_is_stale(std::string_view stamp, InstantMs now);

}  // namespace quor::tools
