#pragma once

#include "core/sqlite/connection.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quor {

// The manual order of budgets and goals. The caller passes the ids of the whole list in their
// new order; position i becomes the sort_order of ids[i], and rows not in the list keep theirs.
// All of it in one transaction, so a failure leaves the old order whole instead of half of each.
// `update_sql` takes the position as ?1 and the id as ?2.
void write_manual_order(Connection& connection, std::string_view update_sql,
                        const std::vector<std::int64_t>& ids);

// One row of a list ordered pinned first: what a move needs to know of it.
struct PinnedPlace {
  std::int64_t id = 0;
  bool pinned = false;
};

// Whether the item at `from` may move to `to`: both positions hold an item and the two share
// their pinned flag, so a move never carries an item across the pinned group's boundary.
bool can_move_within_pinned_group(const std::vector<PinnedPlace>& list, std::size_t from,
                                  std::size_t to);

// The list's ids after the item at `from` is taken out and put back at `to`; nullopt when
// can_move_within_pinned_group refuses the move.
std::optional<std::vector<std::int64_t>> reorder_within_pinned_group(
    const std::vector<PinnedPlace>& list, std::size_t from, std::size_t to);

// The same for the item whose id is `id` moved to where the item `to_id` stands; nullopt also
// when either id is not in the list.
std::optional<std::vector<std::int64_t>> reorder_by_id(const std::vector<PinnedPlace>& list,
                                                       std::int64_t id, std::int64_t to_id);

}  // namespace quor
