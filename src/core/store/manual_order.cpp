/*
 * Works out a new order for a pinned-first list in memory and writes positions back as numbers
 * from 0. A move by id is turned into positions, checked against the pinned groups, and returned
 * as the full id list that write_manual_order can take.
 */
#include "core/store/manual_order.h"

#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

#include <algorithm>

namespace quor {

void write_manual_order(Connection& connection, std::string_view update_sql,
                        const std::vector<std::int64_t>& ids) {
  with_transaction(connection, [&] {
    for (std::size_t position = 0; position < ids.size(); ++position)
      execute(connection, update_sql, {static_cast<std::int64_t>(position), ids[position]});
  });
}

bool can_move_within_pinned_group(const std::vector<PinnedPlace>& list, std::size_t from,
                                  std::size_t to) {
  return from < list.size() && to < list.size() && list[from].pinned == list[to].pinned;
}

std::optional<std::vector<std::int64_t>> reorder_within_pinned_group(
    const std::vector<PinnedPlace>& list, std::size_t from, std::size_t to) {
  if (!can_move_within_pinned_group(list, from, to)) return std::nullopt;
  std::vector<std::int64_t> ids;
  ids.reserve(list.size());
  for (const PinnedPlace& place : list) ids.push_back(place.id);
  const std::int64_t moved = ids[from];
  ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(from));
  // `to` counts in the list after the removal, so the item ends at exactly that index. With ids
  // 10, 20, 30, moving 0 to 2 leaves 20, 30 and then gives 20, 30, 10; moving 2 to 0 gives 30, 10,
  // 20.
  ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(to), moved);
  return ids;
}

std::optional<std::vector<std::int64_t>> reorder_by_id(const std::vector<PinnedPlace>& list,
                                                       std::int64_t id, std::int64_t to_id) {
  // A missing id lands one past the end, which reorder_within_pinned_group refuses.
  auto position = [&](std::int64_t wanted) {
    return static_cast<std::size_t>(
        std::find_if(list.begin(), list.end(),
                     [&](const PinnedPlace& place) { return place.id == wanted; }) -
        list.begin());
  };
  return reorder_within_pinned_group(list, position(id), position(to_id));
}

}  // namespace quor
