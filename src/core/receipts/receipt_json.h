#pragma once

#include "core/command/args.h"
#include "core/receipts/receipt_text.h"

#include <string_view>
#include <vector>

namespace quor {

// The receipt's values as the pages send and receive them, keys in lowerCamel.

Json receipt_json(const ParsedReceipt& receipt);

// A parsed receipt as receipt_json writes it; a date that is neither empty nor "YYYY-MM-DD" is
// refused.
ParsedReceipt receipt_arg(const Args& args, std::string_view key);
std::vector<ParsedReceipt> receipts_arg(const Args& args, std::string_view key);

}  // namespace quor
