/*
 * Drives the recurring and debit-order commands by name and checks their JSON answers as a caller
 * receives them. The fixture registers the ledger, recurring and debit-order command sets
 * together, so a test can post through one set and read the result through another. A pinned
 * current date makes the due dates, labels and counts exact. Within a test the calls build on each
 * other: later ones reuse the ids, versions and rows that earlier ones left.
 */
#include "core/recurring/recurring_commands.h"
#include "core/ledger/ledger_commands.h"
#include "core/recurring/debit_orders_commands.h"
#include "core/store/commands_test_fixture.h"

#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

class RecurringCommands
    : public testing::DataCommandsTest<add_ledger_commands, add_recurring_commands,
                                       add_debit_orders_commands> {
 protected:
  // The commands' current day comes from this variable, so the expected dates below all count from
  // 15 April 2025. As a fixture member it is set anew for each test and before the test body runs.
  testing::ScopedEnv today{"QUOR_TODAY", "2025-04-15"};
};

TEST_F(RecurringCommands, ADueMonthlyExpenseIsPostedOnceForEveryMissedMonth) {
  Json gym = {{"description", "Gym"},        {"amount", 100},      {"type", "expense"},
              {"category", "Health"},        {"accountId", 1},     {"frequency", "monthly"},
              {"nextDueDate", "2025-01-31"}, {"autoConfirm", true}};
  // A first creation answers with an insert result object, while a repeat answers with the bare
  // id, hence the check that this is an object before its lastInsertId is compared.
  const Json created = call("create_recurring", gym);
  ASSERT_TRUE(created.is_object());
  // The same item again answers the existing item's id.
  EXPECT_EQ(call("create_recurring", gym), created["lastInsertId"]);

  Json processed = call("process_due_recurring");
  ASSERT_EQ(processed.size(), 1u);
  // The run posts 31 January, 28 February and 28 March, then stops at 28 April because that is
  // after 15 April. The day stays 28 since each step starts from the shortened date.
  EXPECT_EQ(processed[0]["next_due_date"], "2025-04-28");
  EXPECT_EQ(processed[0]["active"], true);
  // The next due date now lies after today, so a second run finds nothing to post and the three
  // transactions below stay three.
  EXPECT_EQ(call("process_due_recurring"), Json::array());
  Json posted = call("list_transactions");
  ASSERT_EQ(posted.size(), 3u);
  // The amount was given as a positive 100; posting an expense makes it negative.
  for (const Json& row : posted) EXPECT_EQ(row["amount"], -100.0);
  EXPECT_EQ(call("list_recurring")[0]["next_due_date"], "2025-04-28");
  EXPECT_EQ(call("advance_due_date", {{"date", "2025-04-28"}, {"frequency", "monthly"}}),
            "2025-05-28");
}

TEST_F(RecurringCommands, DebitOrdersTakeTodayFromTheClock) {
  call("create_debit_order", {{"name", "Bond"},
                              {"accountId", 1},
                              {"amount", 9000},
                              {"payee", nullptr},
                              {"dayOfMonth", 31},
                              {"category", "Housing"},
                              {"notes", nullptr}});
  Json order = call("list_debit_orders")[0];
  // Day 31 is cut to April's 30 days, and the 30th has not passed on the 15th.
  EXPECT_EQ(order["next_debit"], "2025-04-30");
  EXPECT_EQ(order["is_active"], true);
  call("mark_debit_order_debited", {{"id", order["id"]}, {"version", order["version"]}});
  order = call("list_debit_orders")[0];
  EXPECT_EQ(order["last_debited"], "2025-04-15");
  // The day of month is still 31 after April's shorter run, so May gets its 31st; a recurring item
  // would have kept the shortened day.
  EXPECT_EQ(order["next_debit"], "2025-05-31");
  EXPECT_EQ(call("list_transactions")[0]["description"], "Bond");
  // Without "from" the count starts at today: the 10th has passed on 15 April, so the answer is in
  // May.
  EXPECT_EQ(call("next_debit_date", {{"dayOfMonth", 10}}), "2025-05-10");
  EXPECT_EQ(call("next_debit_date", {{"dayOfMonth", 31}, {"from", "2025-02-01"}}), "2025-02-28");
}

// The manager's and the debit-orders page's answers as the pages read them, "today" from the
// clock unless the read is given one.
TEST_F(RecurringCommands, ManagerAndDebitPageAnswers) {
  // Left out, autoConfirm is false, so the item waits for the user and can count as due.
  call("create_recurring", {{"description", "water bill"},
                            {"amount", 100},
                            {"type", "expense"},
                            {"frequency", "monthly"},
                            {"nextDueDate", "2025-04-14"}});
  Json overview = call("recurring_overview");
  EXPECT_EQ(overview["dueCount"], 1);
  const Json& item = overview["items"][0];
  EXPECT_EQ(item["description"], "water bill");
  EXPECT_EQ(item["title"], "Water Bill");
  EXPECT_EQ(item["due"], true);
  EXPECT_EQ(item["dueLabel"], "Overdue by 1d");
  // A given "today" replaces the clock's: on 13 April an item due on the 14th is not yet due.
  EXPECT_EQ(call("recurring_overview", {{"today", "2025-04-13"}})["dueCount"], 0);
  // The edit view sends the amount as typed text and an empty end date, unlike create_recurring,
  // which takes a number.
  Json edit = {{"id", item["id"]}, {"version", item["version"]}, {"description", "Water"},
               {"amount", "120"},  {"type", "expense"},          {"frequency", "monthly"},
               {"endDate", ""}};
  EXPECT_EQ(call("save_recurring_edit", edit), (Json{{"checkMessage", nullptr}}));
  edit["amount"] = "-1";
  EXPECT_EQ(call("save_recurring_edit", edit)["checkMessage"], "Enter an amount greater than 0.");

  Json order = {{"name", "Gym"}, {"accountId", 1}, {"amount", "350"}, {"dayOfMonth", "16"}};
  EXPECT_EQ(call("save_debit_order", order), (Json{{"checkMessage", nullptr}}));
  order["dayOfMonth"] = "1.5";
  EXPECT_EQ(call("save_debit_order", order)["checkMessage"],
            "Day of month must be between 1 and 31");
  // The refused save with day 1.5 added nothing, so the totals cover the one order of 350.
  const Json debits = call("debit_orders_overview");
  EXPECT_EQ(debits["totalMonthly"], 350);
  EXPECT_EQ(debits["activeCount"], 1);
  EXPECT_EQ(debits["pausedCount"], 0);
  EXPECT_EQ(debits["dueThisMonth"], 1);
  EXPECT_EQ(debits["lastProcessed"], nullptr);
  EXPECT_EQ(debits["cards"][0]["name"], "Main Account");
  const Json& gym = debits["orders"][0];
  EXPECT_EQ(gym["card"]["name"], "Main Account");
  EXPECT_EQ(gym["nextDebitDate"], "2025-04-16");
  EXPECT_EQ(gym["dayLabel"], "16th");
  EXPECT_EQ(gym["status"], (Json{{"kind", "due-soon"}, {"text", "Due in 1 day"}}));
}

}  // namespace
}  // namespace quor
