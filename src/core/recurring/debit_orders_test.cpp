/*
 * Tests the operations on stored debit orders against a database: listing, creating, pausing,
 * marking and the refusals. Dates are passed in as text, so each test chooses its own today.
 * Expected rows are read back after the call, which also shows what a refused or failed write left
 * behind.
 */
#include "core/recurring/debit_orders.h"

#include "core/database/database_test_fixture.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/store/shown_test_fixture.h"

namespace quor {
namespace {

class DebitOrders : public testing::LedgerTest {
 protected:
  ShownRecord shown(std::int64_t id) { return testing::shown_now(db, records::debit_order, id); }

  // A valid order on card 1 without payee or category; tests change only what they are about.
  static DebitOrderInput order(const std::string& name, std::int64_t day) {
    DebitOrderInput input;
    input.name = name;
    input.account_id = 1;
    input.amount = 350;
    input.day_of_month = day;
    return input;
  }
};

// Created out of order on purpose, and "Car" is paused so that it must come last although it
// shares day 1 with "Bond".
TEST_F(DebitOrders, ListedActiveFirstThenByDayAndName) {
  create_debit_order(db, order("Gym", 31), "2025-04-10");
  create_debit_order(db, order("Bond", 1), "2025-04-10");
  create_debit_order(db, order("Phone", 1), "2025-04-10");
  const std::int64_t car = create_debit_order(db, order("Car", 1), "2025-04-10").last_insert_id;
  update_debit_order(db, shown(car), order("Car", 1), false, "2025-04-10");
  std::vector<std::string> names, next;
  for (const DebitOrder& o : list_debit_orders(db)) {
    names.push_back(o.name);
    next.push_back(o.next_debit.value_or("-"));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Bond", "Phone", "Gym", "Car"}));
  // On 10 April day 1 has passed and gives 1 May, while day 31 falls on 30 April, the last day
  // that month has. The paused order keeps a next run too.
  EXPECT_EQ(next,
            (std::vector<std::string>{"2025-05-01", "2025-05-01", "2025-04-30", "2025-05-01"}));
}

// The expense is described by the trimmed payee rather than the order's name, its amount is the
// order's 350 made negative, and an order without a category posts as "Other".
TEST_F(DebitOrders, MarkingStampsTodayMovesTheNextRunAndPostsTheExpense) {
  DebitOrderInput gym = order("Gym", 31);
  gym.payee = "  Virgin Active ";
  const std::int64_t id = create_debit_order(db, gym, "2025-04-01").last_insert_id;
  mark_debit_order_debited(db, shown(id), "2025-04-30");
  const DebitOrder marked = list_debit_orders(db).at(0);
  EXPECT_EQ(marked.last_debited, "2025-04-30");
  // Day 31 is kept although April cut it to 30, so the next run is 31 May.
  EXPECT_EQ(marked.next_debit, "2025-05-31");
  EXPECT_EQ(rows("SELECT date, description, amount, type, category, account_id FROM transactions"),
            Json::parse(R"([{"date":"2025-04-30","description":"Virgin Active","amount":-350.0,
                             "type":"expense","category":"Other","account_id":1}])"));
}

// A marking settles the order as the page showed it, once: a second press (or another window)
// that still shows it is refused, and a run marked before its day moves the next one past it,
// so the order does not read "Overdue" for a run already paid.
TEST_F(DebitOrders, MarkingActsOnTheOrderShownOnce) {
  const std::int64_t id = create_debit_order(db, order("Gym", 20), "2025-04-01").last_insert_id;
  // Taken before the marking and reused below, as a second window would hold it.
  const ShownRecord before = shown(id);
  mark_debit_order_debited(db, before, "2025-04-15");  // five days early
  EXPECT_EQ(list_debit_orders(db).at(0).next_debit, "2025-05-20");
  struct Case {
    ShownRecord shown;
    const char* today;
    const char* refusal;
  };
  // The first two cases carry the outdated version; the last names an id that does not exist.
  const Case cases[] = {
      {before, "2025-04-15", records::debit_order.changed},  // pressed twice
      {before, "2025-04-20", records::debit_order.changed},  // again on the run's own day
      {{999, 1}, "2025-04-15", records::debit_order.gone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today);
    EXPECT_EQ(testing::refusal_of([&] { mark_debit_order_debited(db, c.shown, c.today); }),
              c.refusal);
  }
  // One expense from the one accepted marking, and the refusals have not moved the run again.
  EXPECT_EQ(count("transactions"), 1);
  EXPECT_EQ(list_debit_orders(db).at(0).next_debit, "2025-05-20");
}

TEST_F(DebitOrders, AnOrderIsNeverMarkedWithoutItsExpense) {
  const std::int64_t id = create_debit_order(db, order("Gym", 5), "2025-04-01").last_insert_id;
  // The trigger makes posting the expense fail, so the marking must be undone with it: no last
  // debit, and the run still on 5 April.
  execute(db,
          "CREATE TEMP TRIGGER refuse BEFORE INSERT ON transactions"
          " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_THROW(mark_debit_order_debited(db, shown(id), "2025-04-05"), std::exception);
  EXPECT_EQ(list_debit_orders(db).at(0).last_debited, std::nullopt);
  EXPECT_EQ(list_debit_orders(db).at(0).next_debit, "2025-04-05");
}

TEST_F(DebitOrders, RefusesADayThatNoMonthHas) {
  // 0 and 32 are the nearest values outside the range.
  for (std::int64_t day : {0, 32, -1})
    EXPECT_THROW(create_debit_order(db, order("Gym", day), "2025-04-01"), std::invalid_argument);
  EXPECT_EQ(count("debit_orders"), 0);
}

}  // namespace
}  // namespace quor
