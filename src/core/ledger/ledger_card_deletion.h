#pragma once

#include "core/sqlite/connection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quor {

// Deletes a card with everything that exists only for it, as one unit: its transactions
// (with the partner legs of its transfers on other cards, so no half transfer is left, and
// their attachment rows), budgets, recurring items and debit orders. Records that stand on
// their own stay, without the card: savings goals, tax-free contributions and assets (with
// their value history, repairs and insurance). No loyalty points move and the first-card
// marker stays, so deleting the last card never brings the seeded card back. Returns the
// stored files of the deleted attachment rows, to remove after the commit.
std::vector<std::string> delete_account_cascade(Connection& db, std::int64_t id);

}  // namespace quor
