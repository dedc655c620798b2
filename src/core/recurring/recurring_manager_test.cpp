// The recurring manager's list and edit view: due labels, what counts as due, and the save.
#include "core/recurring/recurring_overview.h"
#include "core/recurring/recurring_saves.h"

#include "core/database/database_test_fixture.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/store/shown_test_fixture.h"

namespace quor {
namespace {

using testing::refusal_of;

// The differences are in calendar days, so 1 February to 1 March 2025 is 28. The two long spans,
// 1199 and 1200 days, check the grouping, which puts a no-break space between the thousands and
// the rest.
TEST(DueLabel, CountsCalendarDaysFromToday) {
  const CivilDate today{2025, 3, 1};
  struct Case {
    CivilDate due;
    const char* label;
  };
  const Case cases[] = {
      {{2025, 2, 28}, "Overdue by 1d"},  // across the month end
      {{2025, 2, 1}, "Overdue by 28d"},
      {{2025, 3, 1}, "Due today"},
      {{2025, 3, 2}, "Due tomorrow"},
      {{2025, 3, 6}, "In 5 days"},
      // Counts are grouped as every figure is.
      {{2021, 11, 18}, "Overdue by 1\u00a0199d"},
      {{2028, 6, 13}, "In 1\u00a0200 days"},
  };
  for (const Case& c : cases) EXPECT_EQ(due_label(c.due, today), c.label) << c.label;
}

class RecurringManager : public testing::LedgerTest {
 protected:
  // Returns the id of the inserted row, so the items within one test must differ: a repeat of an
  // existing item is answered through existing_id instead.
  std::int64_t create(const std::string& description, const std::string& next_due_date,
                      bool auto_confirm = false) {
    RecurringInput input;
    input.description = description;
    input.amount = 100;
    input.type = "expense";
    input.category = "Utilities";
    input.account_id = 1;
    input.next_due_date = next_due_date;
    input.auto_confirm = auto_confirm;
    input.is_bill = true;
    input.provider = "Eskom";
    return create_recurring(db, input).inserted.last_insert_id;
  }

  ShownRecord shown(std::int64_t id) { return testing::shown_now(db, records::recurring, id); }

  // The edit view filled from the item as it is now.
  RecurringEditForm form(std::int64_t id) {
    // Only the shown record is read from the database; the remaining fields are fixed. Amount,
    // frequency and provider differ from what create stored, so a test can see that a save wrote
    // them, and the blanks around the texts show which ones are trimmed.
    RecurringEditForm form;
    // Read at the time of the call, so a form built after an earlier save carries the record as
    // that save left it.
    form.shown = shown(id);
    form.description = "  city power ";
    form.amount = "850.5";
    form.type = "expense";
    form.category = "Utilities";
    form.account_id = 1;
    form.frequency = "weekly";
    form.is_bill = true;
    form.provider = "  City of Cape Town ";
    return form;
  }
};

// Being late is not enough to be due: the self-logging and the paused item are both 29 days
// overdue, yet neither is flagged or counted. They still get a label, because the label depends on
// the date alone. Of the others, 1 March and 2 March are due on 2 March, and 3 March is not, which
// makes two.
TEST_F(RecurringManager, PausedAndSelfLoggingItemsAreNeverDue) {
  create("water bill", "2025-03-01");
  create("rates", "2025-03-02");
  create("future", "2025-03-03");
  create("auto", "2025-02-01", true);
  set_recurring_active(db, shown(create("paused", "2025-02-01")), false, "2025-03-02");

  const RecurringOverview overview = recurring_overview(db, {2025, 3, 2});
  std::vector<std::string> rows;
  for (const RecurringRow& row : overview.items)
    rows.push_back(row.title + (row.due ? " due " : " ") + row.due_label.value_or("-"));
  EXPECT_EQ(rows, (std::vector<std::string>{"Auto Overdue by 29d", "Paused Overdue by 29d",
                                            "Water Bill due Overdue by 1d", "Rates due Due today",
                                            "Future Due tomorrow"}));
  EXPECT_EQ(overview.due_count, 2u);
}

TEST_F(RecurringManager, SaveChecksInOrder) {
  const std::int64_t id = create("Power", "2025-03-01");
  struct Case {
    std::string description, amount;
    CheckMessage message;
  };
  // The first case fails both checks and must answer with the description's message, which fixes
  // the order. The others have a good description, so the amount decides: empty, zero and
  // unreadable text share one message.
  const Case cases[] = {
      {" ", "abc", "Please enter a description."},
      {"Power", "", "Enter an amount greater than 0."},
      {"Power", "0", "Enter an amount greater than 0."},
      {"Power", "1.2.3", "Enter an amount greater than 0."},
  };
  for (const Case& c : cases) {
    RecurringEditForm edit = form(id);
    edit.description = c.description;
    edit.amount = c.amount;
    EXPECT_EQ(save_recurring_edit(db, edit), c.message) << c.amount;
  }
  EXPECT_EQ(find_recurring(db, id)->description, "Power");  // nothing written
}

TEST_F(RecurringManager, SaveWritesByTheEditRules) {
  const std::int64_t id = create("Power", "2025-03-01");
  // Paused first, so that the check at the end of the loop can show that a save leaves the item
  // paused.
  set_recurring_active(db, shown(id), false, "2025-03-01");
  struct Case {
    const char* type;
    const char* category;
    const char* end_date;
    const char* provider;
    // The flag expected in the stored item, not an input: the form sends true in every case, and
    // the income case must turn it into false.
    bool is_bill;
    std::optional<std::string> stored_category, stored_end, stored_provider;
  };
  const Case cases[] = {
      // An expense keeps its bill flag; the provider is trimmed.
      {"expense", "Utilities", "2026-01-31", "  City of Cape Town ", true, "Utilities",
       "2026-01-31", "City of Cape Town"},
      // An income is never a bill, but its provider is still saved; no category is "Other".
      {"income", "", "", " Eskom", false, "Other", std::nullopt, "Eskom"},
      // A blank provider is none.
      {"expense", "Home", "", "   ", true, "Home", std::nullopt, std::nullopt},
  };
  // The cases save the same item one after another, so a null expected here also shows that an
  // earlier value was cleared: the end date of the first case is gone after the second, and the
  // provider after the third.
  for (const Case& c : cases) {
    RecurringEditForm edit = form(id);
    edit.type = c.type;
    edit.category = c.category;
    edit.end_date = c.end_date;
    edit.provider = c.provider;
    // No message means the save went through; otherwise the checks below would read the state of
    // the case before.
    ASSERT_EQ(save_recurring_edit(db, edit), std::nullopt);
    const RecurringTransaction item = *find_recurring(db, id);
    EXPECT_EQ(item.description, "  city power ");  // as typed
    EXPECT_DOUBLE_EQ(item.amount, 850.5);
    EXPECT_EQ(item.type, c.type);
    EXPECT_EQ(item.frequency, "weekly");
    EXPECT_EQ(item.is_bill, c.is_bill) << c.type;
    EXPECT_EQ(item.category, c.stored_category) << c.type;
    EXPECT_EQ(item.end_date, c.stored_end) << c.type;
    EXPECT_EQ(item.provider, c.stored_provider) << c.type;
    // An edit never moves the next due date nor resumes a paused item.
    EXPECT_EQ(item.next_due_date, "2025-03-01");
    EXPECT_FALSE(item.active);
  }
}

TEST_F(RecurringManager, SavingAGoneItemIsRefused) {
  const std::int64_t id = create("Power", "2025-03-01");
  // The form is built before the deletion because it needs the record that is still there, as an
  // edit view left open would have it.
  const RecurringEditForm edit = form(id);
  delete_recurring(db, shown(id));
  EXPECT_EQ(refusal_of([&] { save_recurring_edit(db, edit); }),
            "This recurring item no longer exists.");
  // The refused save must not bring the item back as a new row.
  EXPECT_EQ(count("recurring_transactions"), 0);
}

}  // namespace
}  // namespace quor
