/*
 * Tests saving and moving budgets directly on a test database, without the JSON commands. Saves
 * are checked by the message returned or the refusal thrown, and then by the list of stored
 * budgets, which shows that a failed save left nothing behind. Moves are checked by the order in
 * which list_budgets returns the categories. Ids and shown records are looked up afresh where a
 * test needs the current state, and deliberately kept where it needs an outdated one.
 */
#include "core/budgets/budget_saves.h"

#include "core/budgets/budgets.h"
#include "core/database/database_test_fixture.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/store/shown_test_fixture.h"

namespace quor {
namespace {

using testing::refusal_of;

class BudgetSaves : public testing::LedgerTest {
 protected:
  // Fills the form for a new budget with the page's wording; tests change shown or dialog
  // afterwards where they need to.
  static BudgetForm form(const std::string& category, const std::string& limit,
                         std::optional<std::int64_t> card = std::nullopt) {
    return BudgetForm{std::nullopt, category, limit, card, BudgetDialogCopy::page};
  }

  // Reads the record's present state, so a value kept across a later write is outdated.
  ShownRecord shown(std::int64_t id) { return testing::shown_now(db, records::budget, id); }

  // One text per budget as category/card/limit, with 0 for no card. The cast drops the fraction,
  // so 1500.5 is listed as 1500.
  std::vector<std::string> listed() {
    std::vector<std::string> rows;
    for (const Budget& b : list_budgets(db))
      rows.push_back(b.category + "/" + std::to_string(b.account_id.value_or(0)) + "/" +
                     std::to_string(static_cast<int>(b.monthly_limit)));
    return rows;
  }
};

TEST_F(BudgetSaves, ChecksInOrderThenCreatesWithTheTrimmedCategory) {
  struct Case {
    BudgetForm form;
    CheckMessage message;
  };
  // Both fields are invalid, and the category holds just a blank, so this covers trimming, the
  // order of checks and the dashboard's wording together.
  BudgetForm dashboard = form(" ", "");
  dashboard.dialog = BudgetDialogCopy::dashboard;
  const Case cases[] = {
      {form("", "abc"), "Choose or enter a category."},  // the category is checked first
      {dashboard, "Please enter a category."},
      {form("Food", ""), "Enter a monthly limit greater than 0."},
      {form("Food", "0"), "Enter a monthly limit greater than 0."},
      {form("Food", "-5"), "Enter a monthly limit greater than 0."},
      {form("Food", "."), "Enter a monthly limit greater than 0."},
      {form("Food", "12abc"), "Enter a monthly limit greater than 0."},
      {form("Food", "2 000 000 000 000"), "Amount is too large."},
      // Read as every amount field is: the decimal comma as South Africa writes it.
      {form("  Food ", " 1 500,50 "), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(save_budget(db, c.form), c.message) << c.form.category;
  // Only the last case passes all checks, so a single budget shows that the refused ones stored
  // nothing. Its category has lost the surrounding blanks.
  EXPECT_EQ(listed(), (std::vector<std::string>{"Food/0/1500"}));
}

// A duplicate means the same category, letter case included, for the same card; a budget without a
// card and one for Card A can share a name.
TEST_F(BudgetSaves, DuplicatesAreRefusedExactlyAndPerCard) {
  const std::int64_t card_a = card("Card A");
  save_budget(db, form("Groceries", "100"));
  // The trailing blank is trimmed before the budget is created, so it doesn't make a different
  // name.
  EXPECT_EQ(refusal_of([&] { save_budget(db, form("Groceries ", "50")); }),
            "A budget for \"Groceries\" already exists.");
  EXPECT_EQ(save_budget(db, form("Groceries", "70", card_a)), std::nullopt);
  EXPECT_EQ(refusal_of([&] { save_budget(db, form("Groceries", "80", card_a)); }),
            "A budget for \"Groceries\" already exists for this card.");
  EXPECT_EQ(save_budget(db, form("groceries", "90")), std::nullopt);  // another letter case
  EXPECT_EQ(refusal_of([&] { save_budget(db, form("Rent", "90", 999)); }),
            "This card no longer exists.");
  EXPECT_EQ(listed(), (std::vector<std::string>{"Groceries/0/100",
                                                "Groceries/" + std::to_string(card_a) + "/70",
                                                "groceries/0/90"}));
}

TEST_F(BudgetSaves, AnEditWritesTheLimitOnlyAndRefusesAChangedOrGoneBudget) {
  const std::int64_t card_a = card("Card A");
  save_budget(db, form("Food", "100", card_a));
  // The form names no card although the budget has one. The list checked after the save still
  // shows the card, so an edit doesn't clear it.
  BudgetForm edit = form("Food", "250");
  edit.shown = shown(list_budgets(db)[0].id);
  EXPECT_EQ(save_budget(db, edit), std::nullopt);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Food/" + std::to_string(card_a) + "/250"}));
  edit.monthly_limit = "300";  // the dialog still shows the budget as it was before the save
  EXPECT_EQ(refusal_of([&] { save_budget(db, edit); }),
            "This budget was changed; the list is refreshed.");
  // The deletion uses a freshly read record and goes through, while edit.shown stays outdated. The
  // refusal then tells of a missing budget and not of a changed one.
  delete_budget(db, shown(edit.shown->id));
  EXPECT_EQ(refusal_of([&] { save_budget(db, edit); }), "This budget no longer exists.");
  EXPECT_TRUE(list_budgets(db).empty());
}

TEST_F(BudgetSaves, MovesWithinTheGroupOnly) {
  for (const char* name : {"A", "B", "C", "D"}) save_budget(db, form(name, "1"));
  // Looks the id up by category at each call and gives 0 when there is none, so the tests don't
  // depend on particular ids.
  auto id = [&](const std::string& category) {
    for (const Budget& b : list_budgets(db))
      if (b.category == category) return b.id;
    return std::int64_t{0};
  };
  // Pinned budgets are listed before the others; pinning A and B splits the list into two groups
  // without changing the overall order.
  set_budget_pinned(db, shown(id("A")), true);
  set_budget_pinned(db, shown(id("B")), true);  // A B | C D
  auto order = [&] {
    std::string text;
    for (const Budget& b : list_budgets(db)) text += b.category;
    return text;
  };
  // Refused moves must leave the order untouched, which the check after these two confirms.
  EXPECT_FALSE(move_budget(db, id("C"), id("B")));  // across the boundary
  EXPECT_FALSE(move_budget(db, id("C"), 12345));    // onto a budget that is gone
  EXPECT_EQ(order(), "ABCD");
  // The moved budget takes the target's place and the target shifts by one: D onto C turns C D
  // into D C.
  EXPECT_TRUE(move_budget(db, id("D"), id("C")));
  EXPECT_EQ(order(), "ABDC");
  EXPECT_TRUE(move_budget(db, id("A"), id("B")));
  EXPECT_EQ(order(), "BADC");
}

// Sends each move twice with the same direction, as two quick presses would. Without the
// direction, the second would find the pair swapped and undo the first.
TEST_F(BudgetSaves, AMoveSentTwiceMovesOnce) {
  for (const char* name : {"A", "B", "C"}) save_budget(db, form(name, "1"));
  auto id = [&](const std::string& category) {
    for (const Budget& b : list_budgets(db))
      if (b.category == category) return b.id;
    return std::int64_t{0};
  };
  auto order = [&] {
    std::string text;
    for (const Budget& b : list_budgets(db)) text += b.category;
    return text;
  };
  // Each press as the page saw the list before the first answer: C above or below B.
  struct Press {
    const char* moved;
    const char* onto;
    int direction;
    const char* after_one;
  };
  // Both presses run on the same list: the first leaves A C B, and the second starts from there,
  // with B below C, and restores A B C. Their order therefore matters.
  for (const Press& press : {Press{"C", "B", -1, "ACB"}, Press{"C", "B", 1, "ABC"}}) {
    const bool first = move_budget(db, id(press.moved), id(press.onto), press.direction);
    const bool second = move_budget(db, id(press.moved), id(press.onto), press.direction);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second) << press.moved << " " << press.direction;
    EXPECT_EQ(order(), press.after_one);
  }
}

}  // namespace
}  // namespace quor
