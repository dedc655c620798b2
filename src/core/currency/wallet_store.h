#pragma once

#include "core/currency/wallet.h"
#include "core/rates/rates_snapshot.h"
#include "core/sqlite/connection.h"

#include <string>
#include <string_view>

namespace quor::tools {

// The wallet as the settings and the transactions hold it. Settings: `exchange_rates` (the
// table, {code, rate, name} in the table's order), `exchange_rates_updated` (the stamp),
// `exchange_rates_home` (the home currency the table was saved under; a table stored without
// it counts as the current home's) and `wallet_holdings` (currency code -> amount above 0).
//
// Every change reads what is stored, changes it and writes it in one transaction, and answers
// the wallet as it then stands; a refused change writes nothing.

inline constexpr std::string_view kWalletRatesKey = "exchange_rates";
inline constexpr std::string_view kWalletRatesUpdatedKey = "exchange_rates_updated";
inline constexpr std::string_view kWalletRatesHomeKey = "exchange_rates_home";
inline constexpr std::string_view kWalletHoldingsKey = "wallet_holdings";

struct WalletState {
  std::string home;   // the setting `currency`, "ZAR" when missing
  WalletRates rates;  // the fifteen wallet currencies in order
  std::string stamp;  // "YYYY-MM-DD HH:MM" UTC, or ""
  // The stamp is more than 24 hours old, or the table was saved under another home currency.
  bool stale = false;
  bool manual = false;  // at least one manual holding is stored
  WalletFigures figures;
  std::string add_currency;  // the Add Holding form's first choice
};

// The home currency: the setting `currency`, "ZAR" when missing.
std::string wallet_home(Connection& db);

WalletState load_wallet(Connection& db, InstantMs now);

// The wallet with `typed_rates` ([{code, rate}], rates as typed) in place of the stored table,
// over the built-in one; nothing is written.
WalletState wallet_with_rates(Connection& db, const Json& typed_rates, InstantMs now);

// Adds `amount` to the currency's manual holding. Throws "Enter a holding amount greater than
// 0." unless the amount is a number above 0, then "Pick a currency other than <home>." for the
// home currency.
WalletState add_wallet_holding(Connection& db, const std::string& currency,
                               const std::string& amount, InstantMs now);

// Replaces the currency's manual holding; throws "Enter an amount greater than 0." unless the
// amount is a number above 0.
WalletState set_wallet_holding(Connection& db, const std::string& currency,
                               const std::string& amount, InstantMs now);

// Takes the currency's manual holding away (its transactions stay in the wallet).
WalletState remove_wallet_holding(Connection& db, const std::string& currency, InstantMs now);

WalletState clear_wallet_holdings(Connection& db, InstantMs now);

// Stores the typed table (over the built-in one), stamped `now`, under the current home. Refuses
// ("Enter a valid, non-negative rate for <CODE>.") a rate typed as a text that is no number;
// an empty one is not set.
WalletState save_wallet_rates(Connection& db, const Json& typed_rates, InstantMs now);

// Stores the table with every rate the snapshot can give (the cross rate of each currency to
// the home currency), stamped with the snapshot's time. The other entries keep the stored
// table's rates when it was saved under the current home, else they are not set.
WalletState take_snapshot_rates(Connection& db, const finance::RatesSnapshot& snapshot,
                                InstantMs now);

// Throws std::invalid_argument unless `code` is one of the wallet's currencies.
void require_wallet_currency(std::string_view code);

}  // namespace quor::tools
