/*
 * Computes the wallet's figures from plain values, without touching the database. A rate table
 * starts from built_in_wallet_rates, takes typed or stored rates through overlay_rates, and is
 * moved to another home by rebase_rates when needed; wallet_figures then merges transactions and
 * holdings into rows and converts them with it. A rate of 0 stands for a missing one throughout,
 * and the stamp functions date the table and judge its age.
 */
#include "core/currency/wallet.h"
#include "core/money/cents.h"
#include "core/money/money_text.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quor::tools {
namespace {

constexpr InstantMs kStaleAfterMs = 24 * 60 * 60 * 1000;

// Whatever cannot be read falls to 0, the value for a rate not set. A negative JSON number passes
// through as it is, and the code that converts with it tests for a rate above 0.
double rate_value(const Json& rate) {
  if (rate.is_number()) {
    double value = rate.get<double>();
    return std::isfinite(value) ? value : 0;
  }
  if (rate.is_string()) return parse_number(rate.get<std::string>()).value_or(0);
  return 0;
}

// The reference points into the vector, and the next call may add a row and move them all, so
// finish with it first.
WalletHolding& row_for(std::vector<WalletHolding>& rows, const std::string& currency) {
  for (WalletHolding& row : rows)
    if (row.currency == currency) return row;
  WalletHolding& row = rows.emplace_back();
  row.currency = currency;
  return row;
}

}  // namespace

const std::array<WalletCurrency, 15> WALLET_CURRENCIES = {{
    {"USD", "US Dollar"},
    {"EUR", "Euro"},
    {"GBP", "British Pound"},
    {"ZAR", "South African Rand"},
    {"AUD", "Australian Dollar"},
    {"CAD", "Canadian Dollar"},
    {"JPY", "Japanese Yen"},
    {"CHF", "Swiss Franc"},
    {"CNY", "Chinese Yuan"},
    {"INR", "Indian Rupee"},
    {"BRL", "Brazilian Real"},
    {"NGN", "Nigerian Naira"},
    {"KES", "Kenyan Shilling"},
    {"AED", "UAE Dirham"},
    {"SGD", "Singapore Dollar"},
}};

bool is_wallet_currency(std::string_view code) {
  return std::any_of(WALLET_CURRENCIES.begin(), WALLET_CURRENCIES.end(),
                     [&](const WalletCurrency& currency) { return currency.code == code; });
}

WalletRates built_in_wallet_rates(std::string_view home) {
  WalletRates table;
  for (const WalletCurrency& currency : WALLET_CURRENCIES)
    table.push_back({std::string(currency.code), std::string(currency.name),
                     currency.code == home ? 1.0 : 0.0});
  return table;
}

// Only existing rows change, so the table keeps its size and order whatever the entries hold; when
// a code comes twice, the later entry wins.
void overlay_rates(WalletRates& table, const Json& entries) {
  if (!entries.is_array()) return;
  for (const Json& entry : entries) {
    if (!entry.is_object()) continue;
    auto code = entry.find("code");
    auto rate = entry.find("rate");
    if (code == entry.end() || !code->is_string() || rate == entry.end()) continue;
    for (WalletRate& row : table)
      if (row.code == code->get<std::string>()) row.rate = rate_value(*rate);
  }
}

Json rates_json(const WalletRates& table) {
  Json list = Json::array();
  for (const WalletRate& row : table)
    list.push_back({{"code", row.code}, {"rate", row.rate}, {"name", row.name}});
  return list;
}

double wallet_rate(const WalletRates& table, std::string_view code) {
  for (const WalletRate& row : table)
    if (row.code == code) return row.rate;
  return 0;
}

void rebase_rates(WalletRates& table, std::string_view home) {
  // Taken before the loop, which overwrites the home row. With USD 18, EUR 20 and ZAR 1 in a ZAR
  // table, moving to USD gives EUR 20 / 18 = 1.11 and ZAR 1 / 18 = 0.056.
  const double unit = wallet_rate(table, home);
  for (WalletRate& row : table) {
    if (row.code == home)
      row.rate = 1;
    else
      row.rate = unit > 0 && row.rate > 0 ? row.rate / unit : 0;
  }
}

WalletFigures wallet_figures(const WalletRates& table, const std::vector<ManualHolding>& manual,
                             const std::vector<ForeignTotal>& foreign, std::string_view home) {
  WalletFigures out;
  for (const ForeignTotal& group : foreign)
    out.rows.push_back({group.currency, group.original_total, 0, group.count, 0,
                        group.count > 0 ? group.rate_sum / group.count : 0});
  // 100 EUR from transactions and 50 EUR held by hand make one row of 150, which at a rate of 20
  // converts to 3000.
  for (const ManualHolding& holding : manual) {
    WalletHolding& row = row_for(out.rows, holding.currency);
    row.original_total += holding.amount;
    row.manual_amount += holding.amount;
  }
  for (WalletHolding& row : out.rows) {
    row.original_total = round_cents(row.original_total);
    row.manual_amount = round_cents(row.manual_amount);
    double rate = wallet_rate(table, row.currency);
    if (row.currency == home)
      row.converted_total = row.original_total;
    else if (rate > 0)
      row.converted_total = round_cents(row.original_total * rate);
  }
  std::stable_sort(out.rows.begin(), out.rows.end(), [](const auto& x, const auto& y) {
    return x.converted_total > y.converted_total;
  });
  for (const WalletHolding& row : out.rows) {
    out.total += row.converted_total;
    if (row.original_total > 0 && row.converted_total == 0)
      out.missing_rates.push_back(row.currency);
  }
  // Adding rounded doubles can leave a tiny residue, so the sum is rounded once more.
  out.total = round_cents(out.total);
  return out;
}

std::string wallet_stamp(InstantMs instant) {
  return stamp_from_iso(format_iso_instant(instant));
}

std::string stamp_from_iso(std::string_view iso) {
  std::string stamp(iso.substr(0, 16));
  std::replace(stamp.begin(), stamp.end(), 'T', ' ');
  return stamp;
}

bool stamp_is_stale(std::string_view stamp, InstantMs now) {
  std::string iso(stamp);
  std::replace(iso.begin(), iso.end(), ' ', 'T');
  std::optional<InstantMs> at = parse_iso_instant(iso + "Z");
  // A stamp that cannot be parsed is not stale, and neither is one exactly 24 hours old.
  return at && now - *at > kStaleAfterMs;
}

}  // namespace quor::tools
