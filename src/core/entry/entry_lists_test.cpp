#include "core/entry/entry_lists.h"

#include "core/budgets/budgets.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/reference/reference_lists.h"
#include "core/store/settings.h"

#include <algorithm>

namespace quor {
namespace {

class EntryListsTest : public testing::LedgerTest {
 protected:
  // The merge as the pages made it before: every row read, its categories (with the budgets')
  // and its non-empty stores in the register's newest-first order passed to the merges.
  EntryLists read_every_row(BudgetCategories budgets) {
    std::vector<std::string> categories, stores;
    for (const Transaction& row : list_transactions(db)) {
      categories.push_back(row.category.value_or(""));
      if (row.store && !row.store->empty()) stores.push_back(*row.store);
    }
    if (budgets == BudgetCategories::included)
      for (const Budget& budget : list_budgets(db)) categories.push_back(budget.category);
    EntryLists lists;
    lists.custom_categories = parse_string_list(get_setting(db, CUSTOM_CATEGORIES_KEY));
    lists.custom_stores = parse_string_list(get_setting(db, CUSTOM_STORES_KEY));
    lists.categories = merge_categories(lists.custom_categories, categories);
    for (const std::string& name : merge_stores(lists.custom_stores, stores))
      lists.stores.push_back({name, is_known_store(name, lists.custom_stores)});
    return lists;
  }

  void expect_same(BudgetCategories budgets) {
    const EntryLists got = entry_lists(db, budgets);
    const EntryLists expected = read_every_row(budgets);
    EXPECT_EQ(got.categories, expected.categories);
    ASSERT_EQ(got.stores.size(), expected.stores.size());
    for (std::size_t i = 0; i < got.stores.size(); ++i) {
      EXPECT_EQ(got.stores[i].name, expected.stores[i].name) << i;
      EXPECT_EQ(got.stores[i].known, expected.stores[i].known) << i;
    }
    EXPECT_EQ(got.custom_categories, expected.custom_categories);
    EXPECT_EQ(got.custom_stores, expected.custom_stores);
  }

  std::int64_t spend(const std::string& date, std::optional<std::string> category,
                     std::optional<std::string> store) {
    TransactionInput input = entry(date, -10, 1, "Spend");
    input.category = std::move(category);
    input.store = std::move(store);
    return add(input);
  }
};

TEST_F(EntryListsTest, MergedFromTheTotalsAsFromEveryRow) {
  set_setting(db, CUSTOM_CATEGORIES_KEY, R"(["Hobbies","Groceries","Zoo"])");
  set_setting(db, CUSTOM_STORES_KEY, R"(["Corner Cafe","  Farm Stall "])");
  spend("2025-01-01", "Pets", "Vet Clinic");
  spend("2025-03-01", "Zoo", " Spar ");  // a built-in store with blanks around it
  const std::int64_t gone = spend("2025-02-01", "Lapsed", "Old Shop");
  spend("2025-02-01", std::nullopt, "");
  spend("2025-02-01", "", "Corner Cafe");
  spend("2025-02-01", "Pets", "Vet Clinic");  // newer use, same day: after the later id
  spend("2025-02-01", "Pets", "Book Nook");
  create_budget(db, "Budgeted only", 100, std::nullopt);
  for (BudgetCategories budgets : {BudgetCategories::included, BudgetCategories::left_out})
    expect_same(budgets);

  // A category and a store whose last row is deleted leave the lists, and a store taken out
  // of the user's list but still in use stays, no longer known.
  delete_transaction(db, shown(gone));
  set_setting(db, CUSTOM_STORES_KEY, R"(["  Farm Stall "])");
  expect_same(BudgetCategories::included);
  const EntryLists after = entry_lists(db, BudgetCategories::included);
  EXPECT_EQ(std::count(after.categories.begin(), after.categories.end(), "Lapsed"), 0);
  EXPECT_EQ(std::count_if(after.stores.begin(), after.stores.end(),
                          [](const StoreChoice& s) { return s.name == "Corner Cafe" && !s.known; }),
            1);
}

}  // namespace
}  // namespace quor
