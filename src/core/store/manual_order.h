#pragma once

#include "core/sqlite/connection.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quor {

// The manual order of budgets and goals. The caller passes the ids of the whole list in their
// new order; position i becomes the sort_order of ids[i], and rows not in the list keep theirs.
// All of it in one transaction, so a failure leaves the old order whole instead of half of each.
// `update_sql` takes the position as ?1 and the id as ?2.
void write_manual_order(Connection& connection, std::string_view update_sql,
                        const std::vector<std::int64_t>& ids);

}  // namespace quor
