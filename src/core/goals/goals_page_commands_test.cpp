/*
 * Drives the goals commands by name and compares their JSON answers. A test sets up cards with
 * card() and goals with save(), then mostly reads the outcome back through goals_overview, so it
 * compares what the page would get. Edits and moves start from edit(), which fetches the goal as
 * it stands right before the call. Input that the form can answer comes back as a checkMessage
 * through call(); other bad input fails the command and is read with refusal(). Tests whose result
 * depends on the date fix it with QUOR_TODAY.
 */
#include "core/goals/goals_page_commands.h"

#include "core/store/commands_test_fixture.h"
#include "core/testing/scoped_env.h"

namespace quor {
namespace {

class GoalsPage : public testing::SetCommandsTest<goals_commands> {
 protected:
  std::int64_t card(const std::string& name, double balance, bool hidden = false) {
    sql("INSERT INTO accounts (name, type, color, starting_balance, hidden)"
        " VALUES (?, 'savings', '#00e5a0', ?, ?)",
        {name, balance, std::int64_t{hidden ? 1 : 0}});
    // The row just inserted has the highest id, so this is the new card's.
    return std::get<std::int64_t>(select("SELECT MAX(id) FROM accounts"));
  }

  // Sends a complete form, with `fields` laid over the defaults. Given the result of edit() it
  // also carries the id and version and so becomes an edit; whatever the caller leaves out then
  // goes back to the default, a target of 1000 for instance.
  Json save(Json fields) {
    Json args = {{"name", "Trip"},       {"targetAmount", "1000"}, {"targetDate", ""},
                 {"accountId", nullptr}, {"currentAmount", ""},    {"priority", nullptr}};
    args.update(fields);
    return call("save_goal", args);
  }

  // The goal `id` as its page shows it now, with `change` over it.
  Json edit(std::int64_t id, const Json& change) {
    // Fetched anew for each call, because a write changes the goal's version and a later write
    // with the old one would be refused.
    Json args = shown(records::goal, id);
    args.update(change);
    return args;
  }

  // Reads the whole overview again, so the row shows what is stored after the last write. Null
  // when no goal has the id.
  Json goal_row(std::int64_t id) {
    const Json overview = call("goals_overview");
    for (const Json& goal : overview["goals"])
      if (goal["id"] == id) return goal;
    return nullptr;
  }
};

TEST_F(GoalsPage, TheOverviewCarriesTheRulesFigures) {
  testing::ScopedEnv today("QUOR_TODAY", "2026-05-15");
  // Hidden on purpose: a hidden card must still feed its goal and appear among the cards.
  const std::int64_t savings = card("Savings", 250.5, true);
  const std::int64_t linked = save({{"accountId", savings}, {"targetDate", "2026-05-14"}})["id"];
  // Kept by hand and already past its target of 1000.
  const std::int64_t kept = save({{"name", "Car"}, {"currentAmount", "1200"}})["id"];
  sql("INSERT INTO savings_goals (name, target_amount, account_id) VALUES ('Lost', 10, NULL)");
  Json overview = call("goals_overview");
  EXPECT_EQ(overview["currency"], "ZAR");
  // The new card has id 2 and comes last, as the cards run oldest first and one was there before
  // it.
  EXPECT_EQ(overview["cards"].back(),
            Json::parse(R"({"id": 2, "name": "Savings", "color": "#00e5a0"})"));
  Json row = goal_row(linked);
  EXPECT_EQ(row["current"], 250.5);
  // 250.5 of 1000 is 25.05 percent.
  EXPECT_EQ(row["progress"], 25.05);
  // The target date is the day before the fixed today, so the count goes below zero.
  EXPECT_EQ(row["daysLeft"], -1);
  EXPECT_EQ(row["link"], "card");
  EXPECT_EQ(row["cardName"], "Savings");
  EXPECT_EQ(row["cardColor"], "#00e5a0");
  row = goal_row(kept);
  EXPECT_EQ(row["reached"], true);
  // 1200 of 1000 would be 120 percent; progress stops at 100.
  EXPECT_EQ(row["progress"], 100);
  EXPECT_EQ(row["daysLeft"], nullptr);
  EXPECT_EQ(row["link"], "manual");
  EXPECT_EQ(row["cardName"], nullptr);
  // A link to a card that is not there (as an older file may hold) is "missing".
  {
    Connection raw(dir.path() / "ploverbook.db");
    execute(raw, "PRAGMA foreign_keys = OFF");
    execute(raw, "UPDATE savings_goals SET account_id = 99 WHERE name = 'Lost'");
  }
  // The third goal made in this test, after the trip and the car.
  row = goal_row(3);
  EXPECT_EQ(row["link"], "missing");
  EXPECT_EQ(row["current"], 0);
}

// Days left are whole local calendar days from the core's today, also across a night whose
// clock jumps forward (the United Kingdom's on 29 March 2026, a 23-hour day).
TEST_F(GoalsPage, DaysLeftCountLocalCalendarDays) {
  testing::ScopedTimeZone zone("Europe/London");
  const std::int64_t id = save({{"targetDate", "2026-03-30"}})["id"];
  // From midnight on 28 March to midnight on 30 March is 24 + 23 = 47 hours. Dividing hours by 24
  // and dropping the rest would give 1 day, where the calendar says 2.
  const std::pair<const char*, int> cases[] = {
      {"2026-03-28", 2}, {"2026-03-29", 1}, {"2026-03-30", 0}, {"2026-03-31", -1}};
  for (const auto& [today, days] : cases) {
    testing::ScopedEnv fixed("QUOR_TODAY", today);
    EXPECT_EQ(goal_row(id)["daysLeft"], days) << today;
  }
}

TEST_F(GoalsPage, SaveChecksInOrder) {
  struct Case {
    const char* what;
    Json fields;
    const char* message;
  };
  // The first case has a bad name and a bad target together, which shows that the name is looked
  // at first. "1e400" is beyond what a double can hold and gets the same message as text that is
  // no number.
  const Case cases[] = {
      {"a blank name first", {{"name", "  "}, {"targetAmount", "."}}, "Give this goal a name."},
      {"a target of '.'", {{"targetAmount", "."}}, "Enter a target amount greater than 0."},
      {"a target of 0", {{"targetAmount", "0"}}, "Enter a target amount greater than 0."},
      {"a target that overflows",
       {{"targetAmount", "1e400"}},
       "Enter a target amount greater than 0."},
      {"a current amount of '.'", {{"currentAmount", "."}}, "Current amount can't be negative."},
      {"a current amount that overflows",
       {{"currentAmount", "1e400"}},
       "Current amount can't be negative."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(save(c.fields), (Json{{"checkMessage", c.message}, {"id", nullptr}})) << c.what;
  // None of the forms turned down above left a row behind.
  EXPECT_EQ(select("SELECT COUNT(*) FROM savings_goals"), SqlValue(std::int64_t{0}));
}

TEST_F(GoalsPage, NewGoalsStoreTheirAmountByHandOrZeroWhenLinked) {
  const std::int64_t savings = card("Savings", 100);
  // The name is stored without its outer spaces, and the empty current amount from save() counts
  // as 0.
  Json empty = save({{"name", " Trip "}, {"priority", 2}, {"targetDate", "2026-12-01"}});
  EXPECT_EQ(empty["checkMessage"], nullptr);
  Json row = goal_row(empty["id"]);
  EXPECT_EQ(row["name"], "Trip");
  EXPECT_EQ(row["manual_amount"], 0);
  EXPECT_EQ(row["priority"], 2);
  EXPECT_EQ(row["target_date"], "2026-12-01");
  EXPECT_EQ(row["goal_type"], nullptr);
  // The hidden current amount of a linked goal is never read.
  Json linked = save({{"accountId", savings}, {"currentAmount", "."}});
  // The same "." is turned down in SaveChecksInOrder, where no card is linked; here the goal is
  // written with 0.
  EXPECT_EQ(goal_row(linked["id"])["manual_amount"], 0);
  EXPECT_EQ(goal_row(save({{"currentAmount", "40.5"}})["id"])["manual_amount"], 40.5);
}

TEST_F(GoalsPage, AnEditWritesTheAmountOnlyWhileKeptByHand) {
  const std::int64_t savings = card("Savings", 100);
  const std::int64_t id = save({{"currentAmount", "40"}})["id"];
  save(edit(id, {{"name", "Car"}, {"currentAmount", "60"}}));
  EXPECT_EQ(goal_row(id)["manual_amount"], 60);
  // Linking the card and sending 999 in one form: the link is written, the amount is dropped and
  // the stored 60 stays.
  save(edit(id, {{"accountId", savings}, {"currentAmount", "999"}}));
  Json row = goal_row(id);
  EXPECT_EQ(row["manual_amount"], 60);
  EXPECT_EQ(row["account_id"], savings);
  EXPECT_EQ(
      refusal("save_goal", {{"id", 99}, {"version", 1}, {"name", "Gone"}, {"targetAmount", "5"}}),
      "This goal no longer exists.");
  // A card deleted while the dialog was open is refused by name, new goal or edit.
  EXPECT_EQ(refusal("save_goal", {{"name", "Trip"}, {"targetAmount", "5"}, {"accountId", 99}}),
            "This card no longer exists.");
  // edit() supplies the goal's current version, so the refusal can come from the card and not from
  // a stale goal. The form goes out without the defaults of save(), hence the name and target
  // given here.
  EXPECT_EQ(
      refusal("save_goal", edit(id, {{"name", "Trip"}, {"targetAmount", "5"}, {"accountId", 99}})),
      "This card no longer exists.");
}

// The fields and the amount are one write: when it fails nothing changes.
TEST_F(GoalsPage, AnEditThatFailsHalfWayChangesNothing) {
  const std::int64_t id = save({{"currentAmount", "40"}})["id"];
  // The trigger fires on an UPDATE that sets manual_amount, so the insert above is unaffected and
  // the edit below is aborted by the database itself.
  sql("CREATE TRIGGER refuse_amount BEFORE UPDATE OF manual_amount ON savings_goals"
      " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  EXPECT_EQ(refusal("save_goal",
                    edit(id, {{"name", "Car"}, {"targetAmount", "5000"}, {"currentAmount", "60"}})),
            "error returned from database: (code: 1811) disk full");
  // Both fields sent along with the amount still have the values they were created with.
  Json row = goal_row(id);
  EXPECT_EQ(row["name"], "Trip");
  EXPECT_EQ(row["target_amount"], 1000);
}

// Unlike the cases in SaveChecksInOrder these fail the command, so no checkMessage comes back.
// "2026-02-30" has the right shape but is no day of the calendar, and 4 is just past the highest
// priority.
TEST_F(GoalsPage, BadAmountsDatesAndPrioritiesAreRefused) {
  EXPECT_EQ(refusal("save_goal", {{"name", "Trip"}, {"targetAmount", "2000000000000"}}),
            "Amount is too large.");
  EXPECT_EQ(
      refusal("save_goal", {{"name", "Trip"}, {"targetAmount", "5"}, {"targetDate", "2026-02-30"}}),
      "Target date must be a date written YYYY-MM-DD, not \"2026-02-30\"");
  EXPECT_EQ(refusal("save_goal", {{"name", "Trip"}, {"targetAmount", "5"}, {"priority", 4}}),
            "Priority must be 1, 2 or 3.");
}

TEST_F(GoalsPage, ProgressByHand) {
  const std::int64_t id = save(Json::object())["id"];
  // An empty amount is turned down here, while save_goal takes an empty current amount as 0.
  for (const char* refused : {"", ".", "1e400"})
    EXPECT_EQ(call("save_goal_progress", edit(id, {{"amount", refused}})),
              (Json{{"checkMessage", "Enter an amount of 0 or more."}}))
        << refused;
  // Zero is the lowest amount accepted.
  EXPECT_EQ(call("save_goal_progress", edit(id, {{"amount", "0"}})),
            (Json{{"checkMessage", nullptr}}));
  EXPECT_EQ(call("save_goal_progress", edit(id, {{"amount", "250.75"}}))["checkMessage"], nullptr);
  EXPECT_EQ(goal_row(id)["manual_amount"], 250.75);
  EXPECT_EQ(refusal("save_goal_progress", {{"id", 99}, {"version", 1}, {"amount", "5"}}),
            "This goal no longer exists.");
}

// Goals A, B (pinned) and C, D: a move stays within its group, and the order is kept.
TEST_F(GoalsPage, MovesStayWithinThePinnedGroup) {
  std::vector<std::int64_t> ids;
  for (const char* name : {"A", "B", "C", "D"}) ids.push_back(save({{"name", name}})["id"]);
  // Pinned by SQL after all four exist, so B jumps ahead of A although it was created second.
  sql("UPDATE savings_goals SET pinned = 1 WHERE name = 'B'");
  auto names = [this] {
    const Json overview = call("goals_overview");
    std::string order;
    for (const Json& goal : overview["goals"]) order += goal["name"].get<std::string>();
    return order;
  };
  ASSERT_EQ(names(), "BACD");
  // D takes A's place, and A and C each move down one: B D A C.
  EXPECT_EQ(call("move_goal", edit(ids[3], {{"toId", ids[0]}})), true);
  EXPECT_EQ(names(), "BDAC");
  EXPECT_EQ(call("move_goal", edit(ids[2], {{"toId", ids[1]}})), false);  // across
  // An id that no goal has gives false as well, not a refusal.
  EXPECT_EQ(call("move_goal", edit(ids[2], {{"toId", 99}})), false);
  EXPECT_EQ(names(), "BDAC");
  // Only the goals whose place changes are written: B and D stay as another page shows them.
  const Json b = shown(records::goal, ids[1]);
  const Json d = shown(records::goal, ids[3]);
  // C and A trade places at the end of the list, so the two before them need no write.
  EXPECT_EQ(call("move_goal", edit(ids[2], {{"toId", ids[0]}})), true);
  EXPECT_EQ(names(), "BDCA");
  EXPECT_EQ(shown(records::goal, ids[1]), b);
  EXPECT_EQ(shown(records::goal, ids[3]), d);
}

}  // namespace
}  // namespace quor
