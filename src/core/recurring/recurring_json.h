#pragma once

#include "core/command/args.h"
#include "core/recurring/recurring.h"

namespace quor {

// A recurring item as the pages receive it: column names as keys, flags as booleans.
Json recurring_json(const RecurringTransaction& item);

}  // namespace quor
