#pragma once

#include "core/command/args.h"
#include "core/distribution/distribution_rows.h"

#include <string_view>
#include <vector>

namespace quor {

// A list of rows {accountId (a whole number, or null while no card is chosen), mode ("percent"
// or "amount"), value (the text as typed; a number is taken as its text, null or absent as
// empty)}; anything else is refused with the key's invalid-args text.
std::vector<DistributionRow> distribution_rows_arg(const Args& args, std::string_view key);

}  // namespace quor
