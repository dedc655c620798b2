/*
 * Keeps the wallet in the settings: the holdings as one JSON object, and the rate table together
 * with its stamp and the home currency it was saved under. Each operation that answers with a
 * WalletState ends in wallet_state, which joins those settings with totals read from the
 * transactions table. Changes store and then read again within one transaction, so the answer
 * shows what was saved. Input checks that need no database come before the transaction starts.
 */
#include "core/currency/wallet_store.h"
#include "core/money/money_text.h"

#include "core/command/bounded_json.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/query.h"
#include "core/sqlite/statement.h"
#include "core/sqlite/transaction.h"
#include "core/store/settings.h"
#include "core/store/value_checks.h"

#include <stdexcept>

namespace quor::tools {
namespace {

struct StoredTable {
  WalletRates rates;
  std::string stamp;
  bool other_home = false;  // saved under a home currency that is no longer the home
};

// The rates the saved exchange-rate snapshot gives, with its time; none without a snapshot.
void take_rates(WalletRates& table, const finance::RatesSnapshot& snapshot, std::string_view home) {
  // A currency the snapshot has no usable rate for keeps the rate already in its row, so under an
  // unchanged home a rate typed by hand survives an update that does not cover it.
  for (WalletRate& row : table) {
    if (row.code == home)
      row.rate = 1;
    else if (finance::has_usable_rate(snapshot, row.code, home))
      row.rate = finance::cross_rate(snapshot, row.code, home);
  }
}

// A saved table wins over the cached snapshot, which wins over the built-in table with nothing set
// but the home. The cached snapshot is merely read here; its rates become a saved table only
// through store_table.
StoredTable stored_table(Connection& db, const std::string& home) {
  StoredTable table;
  table.rates = built_in_wallet_rates(home);
  if (std::optional<std::string> stored = get_setting(db, kWalletRatesKey)) {
    overlay_rates(table.rates, parse_bounded_json(*stored));
    // Saved under another home: shown, converted and saved again only in this home's units.
    table.other_home = get_setting(db, kWalletRatesHomeKey).value_or(home) != home;
    // A table stored without a home key counts as being in the current home's units and is not
    // rebased.
    if (table.other_home) rebase_rates(table.rates, home);
  } else if (std::optional<std::string> cached = get_setting(db, finance::kRatesCacheKey)) {
    if (std::optional<finance::RatesSnapshot> snapshot = finance::read_rates_snapshot(*cached)) {
      take_rates(table.rates, *snapshot, home);
      table.stamp = stamp_from_iso(snapshot->fetched_at);
    }
  }
  // Only the snapshot branch can have set a stamp by now; a saved table takes the time stored
  // beside it.
  if (table.stamp.empty()) table.stamp = get_setting(db, kWalletRatesUpdatedKey).value_or("");
  return table;
}

std::vector<ManualHolding> stored_holdings(Connection& db) {
  std::vector<ManualHolding> holdings;
  std::optional<std::string> stored = get_setting(db, kWalletHoldingsKey);
  if (!stored) return holdings;
  Json parsed = parse_bounded_json(*stored);
  if (!parsed.is_object()) return holdings;
  for (const auto& [currency, amount] : parsed.items())
    if (amount.is_number() && amount.get<double>() > 0)
      holdings.push_back({currency, amount.get<double>()});
  return holdings;
}

void store_holdings(Connection& db, const std::vector<ManualHolding>& holdings) {
  Json object = Json::object();
  for (const ManualHolding& holding : holdings) object[holding.currency] = holding.amount;
  set_setting(db, kWalletHoldingsKey, object.dump());
}

// The transactions entered in another currency than the home one, by currency, in the order
// the currencies first occur newest first: the currency with the newest row (by date, then id)
// first. Only those rows are read, through idx_tx_foreign; the newest-row key joins the date and
// the id widened to a fixed 13 digits, so that the largest text is the newest row.
std::vector<ForeignTotal> foreign_totals(Connection& db, const std::string& home) {
  std::vector<ForeignTotal> totals;
  // ABS lets income and expenses add up instead of cancelling: -50 and 30 give 80. A row without
  // an original amount counts with its amount. In the sort key, id 42 becomes 1000000000042; plain
  // ids compared as text would put 9 above 10.
  for_each_row(db,
               "SELECT original_currency, SUM(ABS(COALESCE(original_amount, amount))), COUNT(*),"
               " SUM(COALESCE(exchange_rate, 0)) FROM transactions"
               " WHERE original_currency IS NOT NULL AND original_currency <> ''"
               " AND original_currency <> ? GROUP BY original_currency"
               " ORDER BY MAX(date || ' ' || (1000000000000 + id)) DESC",
               {home}, [&](const Statement& row) {
                 totals.push_back({row.column_text(0), row.column_real(1), row.column_integer(2),
                                   row.column_real(3)});
               });
  return totals;
}

WalletState wallet_state(Connection& db, const std::string& home, StoredTable table,
                         InstantMs now) {
  std::vector<ManualHolding> manual = stored_holdings(db);
  WalletState state;
  state.home = home;
  state.stamp = std::move(table.stamp);
  // Rates rebased from another home are called stale however recent their stamp, while a table
  // with no stamp is not called stale for its age.
  state.stale = table.other_home || (!state.stamp.empty() && stamp_is_stale(state.stamp, now));
  state.manual = !manual.empty();
  // Must run before the rates are moved out below, or it would convert with a table already
  // emptied.
  state.figures = wallet_figures(table.rates, manual, foreign_totals(db, home), home);
  state.rates = std::move(table.rates);
  state.add_currency = "USD";
  if (home == "USD")
    for (const WalletCurrency& currency : WALLET_CURRENCIES)
      if (currency.code != home) {
        state.add_currency = currency.code;
        break;
      }
  return state;
}

// Reads the holdings, lets `change` make the new ones and stores them, in one transaction.
template <class Change>
WalletState change_holdings(Connection& db, InstantMs now, Change change) {
  // Reading and storing share one transaction, so another writer cannot slip in a change that this
  // one would overwrite. A refusal thrown by change comes before anything is stored.
  return with_transaction(db, [&] {
    std::string home = wallet_home(db);
    std::vector<ManualHolding> holdings = stored_holdings(db);
    change(holdings, home);
    store_holdings(db, holdings);
    return wallet_state(db, home, stored_table(db, home), now);
  });
}

ManualHolding* holding_of(std::vector<ManualHolding>& holdings, const std::string& currency) {
  for (ManualHolding& holding : holdings)
    if (holding.currency == currency) return &holding;
  return nullptr;
}

double positive_amount(const std::string& typed, const char* refusal) {
  std::optional<double> amount = parse_positive_amount(typed);
  if (!amount) throw std::invalid_argument(refusal);
  return *amount;
}

// A rate typed as a text that is no number ("-18,50" included) is refused, so it is never
// stored as a rate that is not set.
void require_typed_rates(const Json& typed_rates) {
  if (!typed_rates.is_array()) return;
  for (const Json& entry : typed_rates) {
    auto rate = entry.is_object() ? entry.find("rate") : entry.end();
    if (rate == entry.end() || !rate->is_string()) continue;
    const std::string& text = rate->get_ref<const std::string&>();
    // A blank text is allowed and means that the currency has no rate; JSON numbers do not reach
    // this test.
    if (trim_blanks(text).empty() || parse_number(text)) continue;
    auto code = entry.find("code");
    const std::string name =
        code != entry.end() && code->is_string() ? code->get<std::string>() : "a currency";
    throw std::invalid_argument("Enter a valid, non-negative rate for " + name + ".");
  }
}

// The three settings describe one table and must change together, since rates beside the wrong
// home would be read in the wrong units. Call this within a transaction.
void store_table(Connection& db, const WalletRates& rates, const std::string& stamp,
                 const std::string& home) {
  set_setting(db, kWalletRatesKey, rates_json(rates).dump());
  set_setting(db, kWalletRatesUpdatedKey, stamp);
  set_setting(db, kWalletRatesHomeKey, home);
}

}  // namespace

std::string wallet_home(Connection& db) {
  return get_setting(db, "currency").value_or("ZAR");
}

void require_wallet_currency(std::string_view code) {
  if (!is_wallet_currency(code))
    throw std::invalid_argument("\"" + std::string(code) + "\" is not a wallet currency");
}

WalletState load_wallet(Connection& db, InstantMs now) {
  std::string home = wallet_home(db);
  return wallet_state(db, home, stored_table(db, home), now);
}

WalletState wallet_with_rates(Connection& db, const Json& typed_rates, InstantMs now) {
  std::string home = wallet_home(db);
  // Read for its stamp and its other_home mark. Its rates are replaced by the typed ones, so a
  // currency missing from them shows as not set instead of with its saved rate.
  StoredTable table = stored_table(db, home);
  table.rates = built_in_wallet_rates(home);
  overlay_rates(table.rates, typed_rates);
  return wallet_state(db, home, std::move(table), now);
}

WalletState add_wallet_holding(Connection& db, const std::string& currency,
                               const std::string& amount, InstantMs now) {
  require_wallet_currency(currency);
  double added = positive_amount(amount, "Enter a holding amount greater than 0.");
  return change_holdings(
      db, now, [&](std::vector<ManualHolding>& holdings, const std::string& home) {
        if (currency == home)
          throw std::invalid_argument("Pick a currency other than " + home + ".");
        // 100 held and 25 added give 125. The sum is a new value that nobody typed, so it goes
        // through require_amount before it is stored.
        if (ManualHolding* held = holding_of(holdings, currency))
          held->amount = require_amount(held->amount + added, "Holding");
        else
          holdings.push_back({currency, added});
      });
}

WalletState set_wallet_holding(Connection& db, const std::string& currency,
                               const std::string& amount, InstantMs now) {
  require_wallet_currency(currency);
  double set = positive_amount(amount, "Enter an amount greater than 0.");
  return change_holdings(db, now, [&](std::vector<ManualHolding>& holdings, const std::string&) {
    if (ManualHolding* held = holding_of(holdings, currency))
      held->amount = set;
    else
      holdings.push_back({currency, set});
  });
}

// The currency is not checked against the wallet's list, so a stored holding outside it can still
// be removed; naming one that is not held removes nothing.
WalletState remove_wallet_holding(Connection& db, const std::string& currency, InstantMs now) {
  return change_holdings(db, now, [&](std::vector<ManualHolding>& holdings, const std::string&) {
    std::erase_if(holdings, [&](const ManualHolding& held) { return held.currency == currency; });
  });
}

WalletState clear_wallet_holdings(Connection& db, InstantMs now) {
  return change_holdings(
      db, now, [](std::vector<ManualHolding>& holdings, const std::string&) { holdings.clear(); });
}

WalletState save_wallet_rates(Connection& db, const Json& typed_rates, InstantMs now) {
  // Must come before overlay_rates, which would quietly turn an unreadable text into 0.
  require_typed_rates(typed_rates);
  return with_transaction(db, [&] {
    std::string home = wallet_home(db);
    WalletRates rates = built_in_wallet_rates(home);
    overlay_rates(rates, typed_rates);
    store_table(db, rates, wallet_stamp(now), home);
    return load_wallet(db, now);
  });
}

WalletState take_snapshot_rates(Connection& db, const finance::RatesSnapshot& snapshot,
                                InstantMs now) {
  return with_transaction(db, [&] {
    std::string home = wallet_home(db);
    StoredTable table = stored_table(db, home);
    // Rates rebased from the former home are dropped rather than saved as this home's own, so a
    // currency the snapshot lacks ends up not set.
    if (table.other_home) table.rates = built_in_wallet_rates(home);
    take_rates(table.rates, snapshot, home);
    // Stamped with the snapshot's own time, not the current one, so rates from an older snapshot
    // can be stale as soon as they are saved.
    store_table(db, table.rates, stamp_from_iso(snapshot.fetched_at), home);
    return load_wallet(db, now);
  });
}

}  // namespace quor::tools
