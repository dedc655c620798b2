#pragma once

#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>

namespace quor {

// A transaction's loyalty net: points earned minus points used.
double loyalty_net(double points_earned, double points_used);

// Moves a card's loyalty points by `change`, never below 0. One UPDATE computed from the
// stored value, so moves made one after another never overwrite each other. Nothing happens
// for a change of 0 or when there is no card.
void move_loyalty_points(Connection& db, std::optional<std::int64_t> account_id, double change);

}  // namespace quor
