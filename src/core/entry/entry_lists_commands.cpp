// The JSON face of the entry lists: {withBudgetCategories} in, the lists out.
#include "core/entry/entry_lists_commands.h"

#include "core/entry/entry_lists.h"
#include "core/reference/reference_list_commands.h"
#include "core/store/command_json.h"

namespace quor {

// The first lambda turns the arguments into a BudgetCategories, which the second receives together
// with the connection.
void add_entry_lists_commands(CommandSet& set, DataStore& store) {
  set.add(read_then_run(
      store, "entry_lists", Access::read,
      [](const Args& args) {
        // An absent argument counts as true, so a caller must pass false to leave the budgets out.
        return args.value_or("withBudgetCategories", true) ? BudgetCategories::included
                                                           : BudgetCategories::left_out;
      },
      [](Connection& db, BudgetCategories budgets) -> Json {
        EntryLists lists = entry_lists(db, budgets);
        // The stores need their own conversion because each is a StoreChoice, not a plain string.
        return {{"categories", lists.categories},
                {"stores", store_choices_json(lists.stores)},
                {"customCategories", lists.custom_categories},
                {"customStores", lists.custom_stores}};
      }));
}

}  // namespace quor
