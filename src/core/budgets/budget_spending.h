#pragma once

#include "core/budgets/budget_figures.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quor {

// What budgets measure: the sum of the absolute amounts of the rows that count as spending
// (counts_as_spending), per category and calendar month, over the whole history and whatever a
// card's segment or hidden flag. Months that lie outside the window asked for are not summed,
// but a category spent in only then is still known. Rows without a category belong to no
// category and are left out.

struct CategorySpending {
  std::vector<double> values;  // one sum per month of the window, 0 where nothing was spent
  // The category's newest row in the transaction list's order (date, then id, both newest
  // first), as text that sorts the same way.
  std::string newest_row;
};

struct SpendingByCategoryMonth {
  // Every card's rows and the rows without a card.
  std::map<std::string, CategorySpending> all_cards;
  // (card id, category): the card's rows only.
  std::map<std::pair<std::int64_t, std::string>, std::vector<double>> by_card;
};

// One grouped read of the transactions.
SpendingByCategoryMonth spend_by_category_month(Connection& db,
                                                const std::vector<MonthColumn>& months);

}  // namespace quor
