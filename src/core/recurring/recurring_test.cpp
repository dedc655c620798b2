/*
 * Runs recurring items through a real database: creating, automatic posting, confirming and
 * skipping by hand, pausing, resuming, editing and deleting. A test builds its input with item(),
 * saves it with create(), acts on it, then compares posted(), the transactions as text, and
 * stored(), the item read back from its table. Actions on an existing item take shown(id), which
 * has to be fetched again after each change because the earlier one no longer matches.
 */
#include "core/recurring/recurring.h"

#include "core/database/database_test_fixture.h"
#include "core/ledger/ledger_card_deletion.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/recurring/recurring_posting.h"
#include "core/store/shown_test_fixture.h"

#include <limits>
#include <thread>

namespace quor {
namespace {

class Recurring : public testing::LedgerTest {
 protected:
  // The amount is given without a sign for an expense; posting makes it negative, so the default
  // 100 shows up as "-100.0" in posted().
  static RecurringInput item(const std::string& next_due_date, double amount = 100,
                             const std::string& type = "expense") {
    RecurringInput input;
    input.description = "Gym";
    input.amount = amount;
    input.type = type;
    input.category = "Health";
    input.account_id = 1;
    input.frequency = "monthly";
    input.next_due_date = next_due_date;
    input.auto_confirm = true;
    return input;
  }
  // Gives the id whichever way create_recurring went: the matching item it found, or the row it
  // inserted. Two items meant to be separate must differ in description, amount or card, or both
  // calls return the same id.
  std::int64_t create(const RecurringInput& input) {
    RecurringCreation created = create_recurring(db, input);
    return created.existing_id ? *created.existing_id : created.inserted.last_insert_id;
  }
  // The posted rows as "date amount".
  std::vector<std::string> posted() {
    // Ordering by id keeps the order of posting, so comparing the list also checks that missed
    // occurrences were written oldest first.
    std::vector<std::string> rows_seen;
    for (const Json& row : rows("SELECT date, amount FROM transactions ORDER BY id"))
      rows_seen.push_back(row["date"].get<std::string>() + " " + row["amount"].dump());
    return rows_seen;
  }
  // Dereferences the result unchecked, so the id must belong to an item that still exists.
  RecurringTransaction stored(std::int64_t id) { return *find_recurring(db, id); }
  ShownRecord shown(std::int64_t id) { return testing::shown_now(db, records::recurring, id); }
};

// An asset's link to its payment has no foreign key: deleting the item, alone or with its card,
// lets the asset go instead of leaving it naming a row no one has.
TEST_F(Recurring, DeletingAnItemLetsItsAssetsGo) {
  // The two items sit on different cards so that each deletion below reaches one of them: the loan
  // is deleted by itself, the insurance goes with its card.
  const std::int64_t loan = create(item("2026-05-01", 900));
  RecurringInput other = item("2026-05-01", 50);
  other.account_id = card("Other");
  const std::int64_t insurance = create(other);
  execute(db,
          "INSERT INTO assets (name, purchase_date, recurring_id) VALUES ('Car', '', ?),"
          " ('Bike', '', ?)",
          {loan, insurance});
  delete_recurring(db, shown(loan));
  delete_account_cascade(db, *other.account_id);
  EXPECT_EQ(rows("SELECT name, recurring_id FROM assets ORDER BY id"),
            Json::parse(R"([{"name": "Car", "recurring_id": null},
                            {"name": "Bike", "recurring_id": null}])"));
}

using Rows = std::vector<std::string>;

TEST_F(Recurring, MonthEndItemsPostEveryMissedOccurrenceAndKeepTheShortDay) {
  struct Case {
    const char* due;
    const char* today;
    Rows posted;
    const char* next;
  };
  // Each monthly step starts from the date just reached, not from the original day. From 31
  // January 2025 the next is 28 February, and from there 28 March, not 31 March; in the leap year
  // 2024 the day settles on 29.
  const Case cases[] = {
      {"2025-01-31",
       "2025-04-15",
       {"2025-01-31 -100.0", "2025-02-28 -100.0", "2025-03-28 -100.0"},
       "2025-04-28"},
      {"2024-01-31",
       "2024-04-15",
       {"2024-01-31 -100.0", "2024-02-29 -100.0", "2024-03-29 -100.0"},
       "2024-04-29"},
  };
  for (const Case& c : cases) {
    // posted() reads the whole table, so rows of the previous case have to go first.
    execute(db, "DELETE FROM transactions");
    const std::int64_t id = create(item(c.due));
    std::vector<RecurringTransaction> processed = process_due_recurring(db, c.today);
    ASSERT_EQ(processed.size(), 1u);
    EXPECT_EQ(processed[0].next_due_date, c.next);
    EXPECT_EQ(posted(), c.posted);
    EXPECT_EQ(stored(id).next_due_date, c.next);
    // A second run on the same day finds the due date already later than today, 28 April against
    // 15 April in the first case, and so posts nothing.
    EXPECT_TRUE(process_due_recurring(db, c.today).empty());
    EXPECT_EQ(posted(), c.posted);
    // Without this the next case would meet an item with the same description, amount and card
    // instead of starting with a new one.
    delete_recurring(db, shown(id));
  }
}

TEST_F(Recurring, EndDates) {
  struct Case {
    const char* name;
    const char* due;
    const char* end;
    Rows posted;
    // The stored due date after the run, which may lie beyond the end date once the item is
    // switched off.
    const char* next;
    bool active;
  };
  const Case cases[] = {
      {"runs out",
       "2025-01-01",
       "2025-03-10",
       {"2025-01-01 -100.0", "2025-02-01 -100.0", "2025-03-01 -100.0"},
       "2025-04-01",
       false},
      {"the end date itself is posted",
       "2025-03-10",
       "2025-04-10",
       {"2025-03-10 -100.0", "2025-04-10 -100.0"},
       "2025-05-10",
       false},
      // The end date was moved before the due date: switched off, nothing posted.
      {"already past its end", "2025-03-01", "2025-02-15", {}, "2025-03-01", false},
      {"ends later", "2025-04-01", "2025-12-31", {"2025-04-01 -100.0"}, "2025-05-01", true},
  };
  for (const Case& c : cases) {
    execute(db, "DELETE FROM transactions");
    RecurringInput input = item(c.due);
    input.end_date = c.end;
    const std::int64_t id = create(input);
    // The day is the same for each case. "runs out" therefore stops because 1 April is past its
    // end of 10 March, not because of today, which is later still; "ends later" stops because 1
    // May is after today, and stays active.
    process_due_recurring(db, "2025-04-20");
    EXPECT_EQ(posted(), c.posted) << c.name;
    EXPECT_EQ(stored(id).next_due_date, c.next) << c.name;
    EXPECT_EQ(stored(id).active, c.active) << c.name;
    delete_recurring(db, shown(id));
  }
}

// The sign of the amount given does not matter, only the type: an income entered as -50 posts
// 50.0, and an expense entered as 50 posts -50.0.
TEST_F(Recurring, SignsComeFromTheType) {
  create(item("2025-04-01", -50, "income"));
  RecurringInput expense = item("2025-04-02", 50);
  expense.description = "Rent";
  create(expense);
  process_due_recurring(db, "2025-04-02");
  EXPECT_EQ(posted(), (Rows{"2025-04-01 50.0", "2025-04-02 -50.0"}));
}

// Each of the three items misses exactly one condition: auto-confirm is off, the item is paused,
// or the due date is one day after the run's day.
TEST_F(Recurring, OnlyActiveAutoConfirmItemsThatAreDueArePosted) {
  RecurringInput manual = item("2025-04-01");
  manual.description = "Manual";
  manual.auto_confirm = false;
  create(manual);
  RecurringInput paused = item("2025-04-01");
  paused.description = "Paused";
  set_recurring_active(db, shown(create(paused)), false, "2025-04-01");
  RecurringInput later = item("2025-04-11");
  later.description = "Later";
  create(later);
  EXPECT_TRUE(process_due_recurring(db, "2025-04-10").empty());
  EXPECT_EQ(count("transactions"), 0);
}

TEST_F(Recurring, TwoRunsAtOnceRunOneAfterTheOther) {
  const std::int64_t id = create(item("2025-01-15"));
  std::vector<std::thread> runs;
  // One slot per thread, so the writes need no lock; they are read only after both threads are
  // joined.
  std::vector<std::size_t> moved(2);
  for (std::size_t run = 0; run < 2; ++run)
    runs.emplace_back([&, run] {
      // Each thread opens its own connection to the same database file, as two callers in one
      // process would.
      Connection own(dir.path() / "ploverbook.db");
      moved[run] = process_due_recurring(own, "2025-04-20").size();
    });
  for (std::thread& run : runs) run.join();
  // Which thread goes first is left open, so only the sum is checked: the first moves the item to
  // 15 May, and the other then finds nothing due on 20 April.
  EXPECT_EQ(moved[0] + moved[1], 1u);
  EXPECT_EQ(posted(), (Rows{"2025-01-15 -100.0", "2025-02-15 -100.0", "2025-03-15 -100.0",
                            "2025-04-15 -100.0"}));
  EXPECT_EQ(stored(id).next_due_date, "2025-05-15");
}

// Another process posted the item between this run's read of the list and its posting.
TEST_F(Recurring, ARunThatReadTheItemBeforeAnotherPostedItPostsNothing) {
  const std::int64_t id = create(item("2025-03-15"));
  // Keeps the item with its due date of 15 March. The other connection then moves it to 15 May, so
  // posting from this copy must return nullopt; otherwise the March and April rows would appear
  // twice.
  const RecurringTransaction seen = stored(id);
  Connection other(dir.path() / "ploverbook.db");
  process_due_recurring(other, "2025-04-20");
  EXPECT_FALSE(post_due_occurrences(db, seen, *parse_civil_date("2025-04-20")));
  EXPECT_EQ(posted(), (Rows{"2025-03-15 -100.0", "2025-04-15 -100.0"}));
}

TEST_F(Recurring, AnItemThatFailsKeepsItsDateAndTheOthersGoOn) {
  RecurringInput broken = item("2025-03-01");
  broken.description = "Broken";
  const std::int64_t broken_id = create(broken);
  const std::int64_t fine_id = create(item("2025-03-05"));
  // Written straight into the table, because create_recurring checks dates and would not store
  // this one.
  execute(db,
          "INSERT INTO recurring_transactions (description, amount, type, next_due_date,"
          " auto_confirm) VALUES ('Not a date', 1, 'expense', '2025-3-1', 1)");
  // The second occurrence of "Broken" cannot be written.
  execute(db,
          "CREATE TEMP TRIGGER refuse BEFORE INSERT ON transactions"
          " WHEN NEW.description = 'Broken' AND NEW.date = '2025-04-01'"
          " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  std::vector<RecurringTransaction> processed = process_due_recurring(db, "2025-04-20");
  ASSERT_EQ(processed.size(), 1u);
  EXPECT_EQ(processed[0].id, fine_id);
  // All or nothing per item: the March occurrence of "Broken" went back with the failure.
  EXPECT_EQ(posted(), (Rows{"2025-03-05 -100.0", "2025-04-05 -100.0"}));
  // With its date still at 1 March, a later run can post both occurrences of the item once the
  // cause is gone.
  EXPECT_EQ(stored(broken_id).next_due_date, "2025-03-01");
}

TEST_F(Recurring, ConfirmingAndSkippingByHand) {
  // Starts on the 31st with an end date of 15 May: confirming moves it to 30 April, which is
  // within the end date, and skipping moves it on to 30 May, which is not.
  RecurringInput input = item("2025-03-31");
  input.auto_confirm = false;
  input.end_date = "2025-05-15";
  const std::int64_t id = create(input);
  // Paused and without auto-confirm, so an automatic run would pass it over; confirming by hand
  // posts it all the same.
  set_recurring_active(db, shown(id), false, "2025-03-01");
  confirm_recurring_now(db, shown(id));  // a paused item becomes active again
  EXPECT_EQ(posted(), (Rows{"2025-03-31 -100.0"}));
  EXPECT_EQ(stored(id).next_due_date, "2025-04-30");
  EXPECT_TRUE(stored(id).active);
  skip_recurring(db, shown(id));  // 30 May passes the end date
  EXPECT_EQ(count("transactions"), 1);
  EXPECT_EQ(stored(id).next_due_date, "2025-05-30");
  EXPECT_FALSE(stored(id).active);
}

// A press acts on the item as the page showed it, once: a second press, another window's edit
// of its amount and card, or the automatic posting that got there first leaves this one refused
// (the item was changed), and a gone item is named.
TEST_F(Recurring, ByHandRefusesAnItemChangedSinceItWasShownOrGone) {
  RecurringInput power = item("2026-04-13", 200);
  power.auto_confirm = false;
  const std::int64_t id = create(power);
  // Kept from before the first press and used again below, which is what a second press on an
  // unrefreshed page sends.
  const ShownRecord logged = shown(id);
  confirm_recurring_now(db, logged);
  const ShownRecord before_edit = shown(id);
  // Only the editable part of the input is taken over; the next due date is not in it, so the edit
  // leaves the 13 May reached by the confirmation.
  RecurringEdit dearer = power;
  dearer.amount = 2000;
  dearer.account_id = card("Savings B");
  update_recurring(db, before_edit, dearer);
  struct Case {
    ShownRecord shown;
    bool post;
    std::string refusal;
  };
  // The id 999 belongs to no item, which gives the gone message rather than the changed one.
  const std::vector<Case> cases{
      {logged, true, records::recurring.changed},       // "Log now" pressed twice
      {logged, false, records::recurring.changed},      // "Skip" on the cycle just logged
      {before_edit, true, records::recurring.changed},  // edited in another window
      {{999, 1}, true, records::recurring.gone},       {{999, 1}, false, records::recurring.gone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.version);
    EXPECT_EQ(testing::refusal_of([&] {
                if (c.post)
                  confirm_recurring_now(db, c.shown);
                else
                  skip_recurring(db, c.shown);
              }),
              c.refusal);
  }
  // One row at the old amount: neither the repeated press nor the one from before the edit posted
  // 200 or 2000.
  EXPECT_EQ(posted(), (Rows{"2026-04-13 -200.0"}));
  EXPECT_EQ(stored(id).next_due_date, "2026-05-13");
}

// An item counts as the same when description, ignoring case, amount and card agree. Due date, end
// date and frequency may differ: the first two are taken over, while the frequency stays monthly
// although weekly was asked for.
TEST_F(Recurring, CreatingTheSameItemAgainReactivatesItWithTheNewDates) {
  RecurringInput netflix = item("2025-01-10", 199);
  netflix.description = "NETFLIX";
  netflix.account_id = 2;
  card("Cheque");  // card 2
  const std::int64_t old_id = create(netflix);
  set_recurring_active(db, shown(old_id), false, "2025-01-01");

  RecurringInput again = netflix;
  again.description = "Netflix";
  again.next_due_date = "2025-06-10";
  again.end_date = "2025-12-31";
  again.frequency = "weekly";
  EXPECT_EQ(create_recurring(db, again).existing_id, old_id);
  const RecurringTransaction reactivated = stored(old_id);
  EXPECT_TRUE(reactivated.active);
  EXPECT_EQ(reactivated.next_due_date, "2025-06-10");
  EXPECT_EQ(reactivated.end_date, "2025-12-31");
  EXPECT_EQ(reactivated.frequency, "monthly");
  // Re-activating never back-posts the months it was paused.
  EXPECT_TRUE(process_due_recurring(db, "2025-06-09").empty());

  // Each of these differs from the stored item in one of the matching fields, and having no card
  // is not the same as having card 2. All three are inserted, which makes four rows with the
  // original.
  RecurringInput other_card = again;
  other_card.account_id = 1;
  RecurringInput other_amount = again;
  other_amount.amount = 199.5;
  RecurringInput no_card = again;
  no_card.account_id = std::nullopt;
  for (const RecurringInput& different : {other_card, other_amount, no_card})
    EXPECT_FALSE(create_recurring(db, different).existing_id);
  EXPECT_EQ(count("recurring_transactions"), 4);
}

TEST_F(Recurring, ResumingMovesTheDueDateToTodayOrLaterWithoutPosting) {
  const std::int64_t id = create(item("2025-01-31"));
  set_recurring_active(db, shown(id), false, "2025-02-01");
  set_recurring_active(db, shown(id), true, "2025-05-10");
  // Monthly steps from 31 January go 28 February, 28 March, 28 April and 28 May, the first date
  // not before 10 May; the months passed over leave no transactions.
  EXPECT_EQ(stored(id).next_due_date, "2025-05-28");
  EXPECT_TRUE(process_due_recurring(db, "2025-05-27").empty());
  // Resuming an item that is active already moves nothing.
  set_recurring_active(db, shown(id), true, "2025-09-01");
  // Had the second call moved the date, it would now lie on or after 1 September.
  EXPECT_EQ(stored(id).next_due_date, "2025-05-28");
  EXPECT_EQ(count("transactions"), 0);
}

// One bad value per input: a day that does not exist, a date in another form, and NaN, which fails
// every ordered comparison and so slips past a check that only refuses amounts too small or too
// large.
TEST_F(Recurring, DatesAndAmountsAreCheckedWhenSaved) {
  RecurringInput bad_due = item("2025-02-30");
  RecurringInput bad_end = item("2025-02-01");
  bad_end.end_date = "31/12/2025";
  RecurringInput bad_amount = item("2025-02-01", std::numeric_limits<double>::quiet_NaN());
  for (const RecurringInput& input : {bad_due, bad_end, bad_amount})
    EXPECT_THROW(create_recurring(db, input), std::invalid_argument);
  const std::int64_t id = create(item("2025-02-01"));
  // Updating an existing item applies the same date check as creating one.
  EXPECT_THROW(update_recurring(db, shown(id), bad_end), std::invalid_argument);
  EXPECT_EQ(count("recurring_transactions"), 1);
}

}  // namespace
}  // namespace quor
