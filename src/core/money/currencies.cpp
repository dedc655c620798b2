/*
 * Parses the built-in currency JSON into a table on first use and looks codes up in it.
 */
#include "core/money/currencies.h"

#include "core/command/args.h"
#include "core/money/currencies_json.h"

namespace quor {

const std::vector<CurrencyInfo>& currencies() {
  // Built once, even when threads race to the first call; the references handed out stay valid
  // afterwards.
  static const std::vector<CurrencyInfo> table = [] {
    std::vector<CurrencyInfo> parsed;
    for (const Json& entry : Json::parse(generated::kCurrenciesJson))
      parsed.push_back({entry.at("code"), entry.at("label"), entry.at("locale")});
    return parsed;
  }();
  return table;
}

const CurrencyInfo& find_currency(std::string_view code) {
  for (const CurrencyInfo& currency : currencies()) {
    if (currency.code == code) return currency;
  }
  // Needs at least one entry in the table.
  return currencies().front();
}

}  // namespace quor
