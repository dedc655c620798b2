#pragma once

#include "core/reference/reference_lists.h"
#include "core/sqlite/connection.h"

#include <string>
#include <vector>

namespace quor {

// What the income/expense and transfer dialogs, and the register's editor, choose names from:
// the built-in lists with the user's own names and the names in use merged in (by
// merge_categories and merge_stores of the reference lists). The names in use come from the
// store's own totals and indexes, never from reading every row.

struct EntryLists {
  std::vector<std::string> categories;
  std::vector<StoreChoice> stores;
  std::vector<std::string> custom_categories;  // the settings as stored
  std::vector<std::string> custom_stores;
};

enum class BudgetCategories { included, left_out };

// Categories: the built-in ones, then the custom ones and those of transactions (and, when
// included, of budgets), sorted. Stores: the built-in ones, the custom ones in their order,
// then the stores of transactions in the order of their newest use (newest date, then newest
// id, first), as the register's newest-first list meets them.
EntryLists entry_lists(Connection& db, BudgetCategories budgets);

}  // namespace quor
