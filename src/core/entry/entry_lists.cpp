/*
 * Gathers the names an entry can choose from: the user's lists in the settings, the keys in
 * transaction_totals and, if asked, the budgets' categories. Each source becomes a plain list of
 * names, which the reference lists' merges then combine.
 */
#include "core/entry/entry_lists.h"

#include "core/budgets/budgets.h"
#include "core/reference/reference_lists.h"
#include "core/sqlite/query.h"
#include "core/store/settings.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace quor {
namespace {

std::vector<std::string> custom_list(Connection& db, std::string_view key) {
  return parse_string_list(get_setting(db, key));
}

// DISTINCT covers the totals only, so a category both used and budgeted appears twice here and is
// left to merge_categories.
std::vector<std::string> used_categories(Connection& db, BudgetCategories budgets) {
  std::vector<std::string> used;
  for_each_row(db,
               "SELECT DISTINCT category_key FROM transaction_totals"
               " WHERE typeof(category_key) = 'text'",
               {}, [&](const Statement& row) { used.push_back(row.column_text(0)); });
  if (budgets == BudgetCategories::included)
    for (const Budget& budget : list_budgets(db)) used.push_back(budget.category);
  return used;
}

// Each store in use with its newest row, found through the store's index.
std::vector<std::string> used_stores(Connection& db) {
  struct Use {
    std::string store;
    std::string date;
    std::int64_t id = 0;
  };
  std::vector<Use> uses;
  // Both subqueries sort alike, so the date and the id come from the same row.
  for_each_row(db,
               "SELECT store_key, (SELECT date FROM transactions WHERE store = store_key"
               " ORDER BY date DESC, id DESC LIMIT 1), (SELECT id FROM transactions WHERE"
               " store = store_key ORDER BY date DESC, id DESC LIMIT 1) FROM (SELECT DISTINCT"
               " store_key FROM transaction_totals WHERE typeof(store_key) = 'text'"
               " AND store_key <> '')",
               {}, [&](const Statement& row) {
                 uses.push_back({row.column_text(0), row.column_text(1), row.column_integer(2)});
               });
  std::sort(uses.begin(), uses.end(), [](const Use& a, const Use& b) {
    // The operands give descending order, and the id settles equal dates: of two stores last used
    // on 2025-02-01 in rows 6 and 7, row 7's comes first.
    return std::tie(a.date, a.id) > std::tie(b.date, b.id);
  });
  std::vector<std::string> stores;
  for (Use& use : uses) stores.push_back(std::move(use.store));
  return stores;
}

}  // namespace

EntryLists entry_lists(Connection& db, BudgetCategories budgets) {
  EntryLists lists;
  lists.custom_categories = custom_list(db, CUSTOM_CATEGORIES_KEY);
  lists.custom_stores = custom_list(db, CUSTOM_STORES_KEY);
  lists.categories = merge_categories(lists.custom_categories, used_categories(db, budgets));
  lists.stores = store_choices(lists.custom_stores, used_stores(db));
  return lists;
}

}  // namespace quor
