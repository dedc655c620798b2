/*
 * Puts the converter's and the wallet's requests to the rates client and gives a failure without
 * text one that a user can read. A failure that has text is passed on unchanged, apart from the
 * wallet's offline case.
 */
#include "core/currency/currency_tools.h"
#include "core/money/money_text.h"

#include "core/rates/rates_errors.h"

#include <algorithm>
#include <stdexcept>

namespace quor::tools {
namespace {

void require_converter_currency(const std::string& code) {
  const auto& codes = finance::CONVERTER_CURRENCIES;
  if (std::find(codes.begin(), codes.end(), code) == codes.end())
    throw std::invalid_argument("\"" + code + "\" is not a converter currency");
}

}  // namespace

finance::ConversionResult convert_typed_amount(finance::RatesClient& rates,
                                               const std::string& amount, const std::string& from,
                                               const std::string& to) {
  // Both codes and then the amount are checked before the client is called, so a bad entry costs
  // no request.
  require_converter_currency(from);
  require_converter_currency(to);
  std::optional<double> value = parse_positive_amount(amount);
  if (!value) throw std::invalid_argument("Enter an amount greater than 0.");
  try {
    return rates.convert_amount(*value, from, to);
  } catch (const std::exception& e) {
    if (std::string_view(e.what()).empty()) throw std::runtime_error("Conversion failed.");
    throw;
  }
}

finance::SnapshotAnswer fetch_wallet_rates(finance::RatesClient& rates, const std::string& home) {
  try {
    return rates.get_rates_snapshot(home, {.force = true});
  } catch (const std::exception& e) {
    // Being offline is looked at only after a failure and takes precedence over the client's own
    // text.
    if (!rates.online()) throw std::runtime_error(finance::offline_rates_message());
    if (std::string_view(e.what()).empty()) throw std::runtime_error("Failed to fetch rates");
    throw;
  }
}

}  // namespace quor::tools
