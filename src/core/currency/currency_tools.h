#pragma once

#include "core/rates/rates_client.h"

#include <string>

namespace quor::tools {

// The converter's and the wallet's questions to the exchange-rate client, with the texts the
// page shows when they fail.

// `amount` (as typed) of `from` in `to`. Throws "Enter an amount greater than 0." unless the
// amount is a number above 0, std::invalid_argument for a code the converter does not offer,
// the client's refusal, or "Conversion failed." when that refusal has no text.
finance::ConversionResult convert_typed_amount(finance::RatesClient& rates,
                                               const std::string& amount, const std::string& from,
                                               const std::string& to);

// A fresh snapshot for `home`, asked even when the saved one is fresh. When none can be had:
// the offline message while the network is reported offline, else the client's refusal, or
// "Failed to fetch rates" when it has no text.
finance::SnapshotAnswer fetch_wallet_rates(finance::RatesClient& rates, const std::string& home);

}  // namespace quor::tools
