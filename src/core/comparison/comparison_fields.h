#pragma once

#include "core/command/args.h"
#include "core/comparison/account_growth.h"
#include "core/comparison/item_comparison.h"

namespace quor::tools {

// The item comparison's and account growth's records as the page sends and the saved lists
// keep them: every field as text under its lowerCamel key. Each reader throws
// std::invalid_argument for a value that is not an object or a field that is not text; an
// absent or null field is blank.

// A `ComparisonItem` from {name, price, quantity, unitLabel, taxPercent, shippingCost,
// paymentMethod ("cash" when blank), deposit, annualRate, termMonths, store}.
ComparisonItem read_comparison_item(const Json& fields);

// The item with every field, in that order.
Json comparison_item_record(const ComparisonItem& item);

// A slot's figures from {name, balance, rate, interestType, freq, contribution}.
GrowthSlot read_growth_slot(const Json& fields);

// The slot as a saved comparison keeps it: {tempId (a number), dbId (a whole number or null),
// name, color ("#rrggbb"), balance, rate, interestType ("compound" or "simple"), freq (a
// compounding frequency), contribution}; throws std::invalid_argument for anything else.
Json growth_slot_record(const Json& slot);

}  // namespace quor::tools
