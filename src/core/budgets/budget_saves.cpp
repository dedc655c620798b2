/*
 * Carries out what the budget dialog and the lists ask for on top of the plain budget operations.
 * Saving returns a message for input the user can correct and lets the exceptions of the create
 * and update calls pass through. Moving reads the current order, checks the request against it and
 * writes the new order as one transaction.
 */
#include "core/budgets/budget_saves.h"

#include "core/budgets/budgets.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"
#include "core/store/manual_order.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace quor {
namespace {

std::string category_message(BudgetDialogCopy dialog) {
  return dialog == BudgetDialogCopy::page ? "Choose or enter a category."
                                          : "Please enter a category.";
}

}  // namespace

CheckMessage save_budget(Connection& db, const BudgetForm& form) {
  const std::string category = trim_blanks(form.category);
  if (category.empty()) return category_message(form.dialog);
  const auto limit =
      positive_amount_or_message(form.monthly_limit, "Enter a monthly limit greater than 0.");
  if (const std::string* refused = std::get_if<std::string>(&limit)) return *refused;
  // An edit leaves the form's category and card unused, though the category must still pass the
  // check above.
  if (form.shown) {
    update_budget_limit(db, *form.shown, std::get<double>(limit));
    return std::nullopt;
  }
  create_budget(db, category, std::get<double>(limit), form.account_id);
  return std::nullopt;
}

bool move_budget(Connection& db, std::int64_t id, std::int64_t to_id,
                 std::optional<int> direction) {
  // Reading and rewriting share one transaction, so no other write can come between the order
  // checked and the order saved.
  return with_transaction(db, [&] {
    const std::vector<Budget> budgets = list_budgets(db);
    std::vector<PinnedPlace> places;
    for (const Budget& budget : budgets) places.push_back({budget.id, budget.pinned});
    auto place_of = [&](std::int64_t wanted) {
      return std::find_if(places.begin(), places.end(),
                          [&](const PinnedPlace& place) { return place.id == wanted; });
    };
    // For C moved up onto B in A B C, B stands before C and the direction is -1, so it goes ahead.
    // Repeated on A C B, B stands after C and the move is dropped.
    if (direction && (place_of(to_id) < place_of(id)) != (*direction < 0)) return false;
    std::optional<std::vector<std::int64_t>> order = reorder_by_id(places, id, to_id);
    if (order) reorder_budgets(db, *order);
    return order.has_value();
  });
}

}  // namespace quor
