// The debit-orders page: ordinals, each order's status, the figures over all orders, the
// table's order and the dialog's save.
#include "core/recurring/debit_order_saves.h"
#include "core/recurring/debit_order_status.h"
#include "core/recurring/debit_orders_overview.h"

#include "core/database/database_test_fixture.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/store/shown_test_fixture.h"

namespace quor {
namespace {

using testing::refusal_of;

// The last digit picks the suffix except after 11, 12 and 13: 21 gives "21st" but 11 gives "11th".
// 111 is no day of a month, but shows that the exception looks at the last two digits.
TEST(DebitOrderTexts, Ordinals) {
  const std::pair<int, const char*> cases[] = {
      {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
      {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {31, "31st"}, {111, "111th"},
  };
  for (const auto& [day, text] : cases) EXPECT_EQ(format_ordinal(day), text);
}

// Each row sets only what the status is read from, with 15 April as today.
TEST(DebitOrderTexts, StatusFromTheNextRun) {
  const CivilDate today{2025, 4, 15};
  struct Case {
    bool active;
    std::optional<std::string> last_debited;
    std::optional<std::string> next_debit;
    std::int64_t day;
    const char* kind;
    const char* text;
  };
  // The rows sit on both sides of each limit: 18 April is three days off and due soon, 19 April is
  // four days off and merely active. A marking on 2 April counts for this month, while one on 31
  // March does not, though it is only two days older.
  const Case cases[] = {
      {true, std::nullopt, "2025-04-16", 16, "due-soon", "Due in 1 day"},
      {true, std::nullopt, "2025-04-18", 18, "due-soon", "Due in 3 days"},
      {true, std::nullopt, "2025-04-19", 19, "active", "Active"},
      {true, std::nullopt, "2025-04-14", 14, "overdue", "Overdue"},
      {true, std::nullopt, "2025-04-15", 15, "due-today", "Due today"},
      // Marked this month wins over a run that has passed.
      {true, "2025-04-02", "2025-04-02", 2, "debited", "Debited this month"},
      {true, "2025-03-31", "2025-04-14", 14, "overdue", "Overdue"},
      // Paused wins over everything.
      {false, "2025-04-02", "2025-01-01", 1, "paused", "Paused"},
      // Without a stored next run the day of the month gives it.
      {true, std::nullopt, std::nullopt, 17, "due-soon", "Due in 2 days"},
      {true, std::nullopt, std::nullopt, 10, "active", "Active"},  // 10 May
  };
  for (const Case& c : cases) {
    // A new order for each case, so that no date carries over from the row before.
    DebitOrder order;
    order.is_active = c.active;
    order.last_debited = c.last_debited;
    order.next_debit = c.next_debit;
    order.day_of_month = c.day;
    const DebitOrderStatus status = debit_order_status(order, today);
    EXPECT_EQ(status.kind, c.kind) << c.text;
    EXPECT_EQ(status.text, c.text);
  }
}

class DebitOrdersPage : public testing::LedgerTest {
 protected:
  // Reads the record's present version, so a call after a write gets a ShownRecord that is
  // accepted again.
  ShownRecord shown(std::int64_t id) { return testing::shown_now(db, records::debit_order, id); }

  // A form that passes all checks and has no shown record, so saving it creates an order. The
  // stray spaces are deliberate: name and payee must come out trimmed, and notes of nothing but
  // spaces must be stored as null.
  static DebitOrderForm form() {
    DebitOrderForm form;
    form.name = "  Gym ";
    form.account_id = 1;
    form.amount = "350";
    form.payee = " Virgin Active ";
    form.day_of_month = "15";
    form.category = "Health";
    form.notes = "  ";
    return form;
  }

  // Creates as of 1 April, so an order for the 10th gets 10 April as its first run. Returns the
  // new id for use with shown().
  std::int64_t add(const std::string& name, std::int64_t day, double amount = 100) {
    DebitOrderInput order;
    order.name = name;
    order.account_id = 1;
    order.amount = amount;
    order.day_of_month = day;
    return create_debit_order(db, order, "2025-04-01").last_insert_id;
  }
};

// Each active amount equals its day, so the total tells which orders went in: 10 + 15 + 20 + 31 =
// 76. The paused order's 1000 would stand out at once.
TEST_F(DebitOrdersPage, FiguresOnTheFifteenth) {
  add("Ten", 10, 10);
  add("Fifteen", 15, 15);
  add("Twenty", 20, 20);
  add("Thirty-one", 31, 31);
  const std::int64_t paused = add("Paused", 25, 1000);
  // An update rewrites the whole order, so the stored values are repeated and only the active flag
  // changes.
  DebitOrderInput same;
  same.name = "Paused";
  same.account_id = 1;
  same.amount = 1000;
  same.day_of_month = 25;
  update_debit_order(db, shown(paused), same, false, "2025-04-01");
  // The record is read again because the update above has changed it. Marking works on a paused
  // order too, and its date is the one expected as last_processed below.
  mark_debit_order_debited(db, shown(paused), "2025-04-03");

  const DebitOrdersOverview overview = debit_orders_overview(db, {2025, 4, 15});
  EXPECT_DOUBLE_EQ(overview.total_monthly, 76);  // the paused order counts in no figure
  EXPECT_EQ(overview.active_count, 4u);
  EXPECT_EQ(overview.paused_count, 1u);
  EXPECT_EQ(overview.due_this_month, 3u);  // 15, 20 and 31; the 10th has passed, marked or not
  EXPECT_EQ(overview.last_processed, "2025-04-03");
  // Last in spite of its day: 25 comes before 31, but paused orders follow the active ones.
  EXPECT_EQ(overview.orders.back().order.name, "Paused");
  EXPECT_EQ(overview.orders.front().day_label, "10th");
  // The stored run of 10 April is kept although it has passed, which is what makes the status
  // overdue on the 15th.
  EXPECT_EQ(overview.orders.front().next_debit, "2025-04-10");
  EXPECT_EQ(overview.orders.front().status.kind, "overdue");
  EXPECT_EQ(overview.orders.front().card->name, "Main Account");
}

// All four share day 1, so the name alone decides. By character code the order would be "Bank
// charges", "Zebra", "apple TV", "Éclair", with capitals before small letters and the accented
// letter last.
TEST_F(DebitOrdersPage, NamesSortByTheAlphabetNotByCharacterCode) {
  add("Bank charges", 1);
  add("apple TV", 1);
  add("Zebra", 1);
  add("Éclair", 1);
  std::vector<std::string> names;
  for (const DebitOrderRow& row : debit_orders_overview(db, {2025, 4, 15}).orders)
    names.push_back(row.order.name);
  EXPECT_EQ(names, (std::vector<std::string>{"apple TV", "Bank charges", "Éclair", "Zebra"}));
  // None of these orders was marked, so there is no latest marking to show.
  EXPECT_FALSE(debit_orders_overview(db, {2025, 4, 15}).last_processed.has_value());
}

// The first failing check gives the answer: the first row is wrong in every field, yet only the
// name is reported.
TEST_F(DebitOrdersPage, SaveChecksInOrder) {
  struct Case {
    std::string name;
    std::optional<std::int64_t> card;
    std::string amount, day;
    const char* message;
  };
  // "1e13" is refused as no valid amount, whereas "2 000 000 000 000" is read with its spaces and
  // fails on size. For the day, 0 and 32 lie just outside the range, and an empty, fractional,
  // negative or very long entry gets the same message.
  const Case cases[] = {
      {" ", std::nullopt, "", "", "Name is required"},
      {"Gym", std::nullopt, "", "", "Choose a card"},
      {"Gym", 1, "0", "", "Enter an amount greater than 0"},
      {"Gym", 1, "x", "", "Enter an amount greater than 0"},
      {"Gym", 1, "1e13", "", "Enter an amount greater than 0"},
      {"Gym", 1, "2 000 000 000 000", "", "Amount is too large."},
      {"Gym", 1, "350", "0", "Day of month must be between 1 and 31"},
      {"Gym", 1, "350", "32", "Day of month must be between 1 and 31"},
      {"Gym", 1, "350", "1.5", "Day of month must be between 1 and 31"},
      {"Gym", 1, "350", "", "Day of month must be between 1 and 31"},
      {"Gym", 1, "350", "-3", "Day of month must be between 1 and 31"},
      {"Gym", 1, "350", "12345678901", "Day of month must be between 1 and 31"},
  };
  for (const Case& c : cases) {
    // Starts from the valid form, so only the four fields of the case can cause the message.
    DebitOrderForm f = form();
    f.name = c.name;
    f.account_id = c.card;
    f.amount = c.amount;
    f.day_of_month = c.day;
    EXPECT_EQ(save_debit_order(db, f, "2025-04-10"), c.message) << c.day;
  }
  // A message means that nothing was written.
  EXPECT_EQ(count("debit_orders"), 0);
}

// Day 15 is still ahead on 10 April, so the first run falls in the same month.
TEST_F(DebitOrdersPage, SaveCreatesTrimmedThenRewrites) {
  ASSERT_EQ(save_debit_order(db, form(), "2025-04-10"), std::nullopt);
  DebitOrder saved = list_debit_orders(db).at(0);
  EXPECT_EQ(saved.name, "Gym");
  EXPECT_EQ(saved.payee, "Virgin Active");
  EXPECT_EQ(saved.notes, std::nullopt);
  EXPECT_EQ(saved.category, "Health");
  EXPECT_EQ(saved.day_of_month, 15);
  EXPECT_EQ(saved.next_debit, "2025-04-15");
  EXPECT_TRUE(saved.is_active);

  // The same form with a shown record now rewrites the order. Emptied fields must become null
  // rather than empty text, and the day is accepted with spaces around it.
  DebitOrderForm edit = form();
  edit.shown = shown(saved.id);
  edit.category = "";
  edit.payee = "";
  edit.day_of_month = " 5 ";
  edit.is_active = false;
  ASSERT_EQ(save_debit_order(db, edit, "2025-04-10"), std::nullopt);
  saved = list_debit_orders(db).at(0);
  EXPECT_EQ(saved.category, std::nullopt);
  EXPECT_EQ(saved.payee, std::nullopt);
  // The 5th has passed by 10 April, so the changed day moves the run to May, for a paused order as
  // well.
  EXPECT_EQ(saved.next_debit, "2025-05-05");
  EXPECT_FALSE(saved.is_active);

  // `edit` still carries the version from before the save above, so using it again is refused.
  EXPECT_EQ(refusal_of([&] { save_debit_order(db, edit, "2025-04-10"); }),
            "This debit order was changed; the list is refreshed.");
  delete_debit_order(db, shown(saved.id));
  // The latest version is given here, so the refusal can only come from the order being gone.
  edit.shown = {saved.id, saved.version};
  EXPECT_EQ(refusal_of([&] { save_debit_order(db, edit, "2025-04-10"); }),
            "This debit order no longer exists.");
  EXPECT_EQ(count("debit_orders"), 0);
}

// The card chosen in the dialog deleted in another window meanwhile: the save says so, rather
// than asking the user to choose a card they chose, and writes nothing.
TEST_F(DebitOrdersPage, SaveOnACardGoneMeanwhileSaysSo) {
  // This order stays on card 1 and serves the rewriting half of the loop.
  const std::int64_t gym = add("Gym", 5);
  const std::int64_t gone = card("Closed");
  // Deleted directly in the table, leaving the form with an id that no card has any longer.
  execute(db, "DELETE FROM accounts WHERE id = ?", {gone});
  DebitOrderForm edit = form();
  edit.account_id = gone;
  // The empty value takes the creating path and the shown order the rewriting path; both must give
  // the same refusal.
  for (std::optional<ShownRecord> order :
       {std::optional<ShownRecord>(), std::optional(shown(gym))}) {
    edit.shown = order;
    EXPECT_EQ(refusal_of([&] { save_debit_order(db, edit, "2025-04-10"); }),
              "This card no longer exists.");
  }
  // One row, still on card 1: neither path has added an order or moved the existing one.
  EXPECT_EQ(rows("SELECT name, account_id FROM debit_orders"),
            Json::parse(R"([{"name":"Gym","account_id":1}])"));
}

}  // namespace
}  // namespace quor
