/*
 * Tests saving and grouping journal entries directly on a database, without the JSON layer. The
 * helpers build forms that are valid except for the part a case wants to vary, and the tests then
 * compare the save's answer with the rows read back. Together they pin the order of the checks,
 * the all-or-nothing reminder, the version check on edits and the order of the month groups.
 */
#include "core/journal/journal_page.h"

#include "core/database/database_test_fixture.h"

namespace quor {
namespace {

// The shown record is left unset, so saving this form creates an entry instead of editing one.
JournalForm form(const char* title, const char* content, const char* date) {
  JournalForm f;
  f.title = title;
  f.content = content;
  f.date = date;
  return f;
}

// Title, notes and date are valid here, so the outcome of a save depends on the reminder fields
// alone.
JournalForm with_reminder(bool on, const char* date, const char* time) {
  JournalForm f = form("Budget review", "Cut the gym contract", "2026-03-02");
  f.reminder_on = on;
  f.reminder_date = date;
  f.reminder_time = time;
  return f;
}

class JournalPage : public testing::DatabaseTest {
 protected:
  JournalEntry only_entry() {
    // A wrong count is only recorded by EXPECT_EQ and the code goes on, so at(0) is used: it
    // throws on an empty list where [0] would be undefined.
    std::vector<JournalEntry> entries = list_journal_entries(db);
    EXPECT_EQ(entries.size(), 1u);
    return entries.at(0);
  }
};

TEST_F(JournalPage, ChecksInTheFormsOrderAndWritesNothingWhenOneFails) {
  struct Case {
    JournalForm form;
    const char* message;
  };
  // Each case passes the checks that come before the one it names. The first breaks three at once
  // and must report the title. 2026 is not a leap year, so February 29 is refused, as is April 31;
  // "24:00" is past the last hour and "9:00" lacks its leading zero.
  const Case cases[] = {
      {form("", "", ""), "Give this entry a title."},
      {form(" \t ", "Notes are filled", "2026-03-02"), "Give this entry a title."},
      {form("Title", " \n ", "2026-03-02"), "Write something in the notes."},
      {form("Title", "Notes", ""), "Choose a date."},
      {form("Title", "Notes", "2026-02-29"), "Choose a date."},
      {with_reminder(true, "2026-04-31", ""), "The reminder date is not a real date."},
      {with_reminder(true, "2026-04-01", "24:00"), "The reminder time must be HH:MM."},
      {with_reminder(true, "2026-04-01", "9:00"), "The reminder time must be HH:MM."},
  };
  for (const Case& c : cases) {
    JournalSaved saved = save_journal_entry(db, c.form);
    EXPECT_EQ(saved.check_message, c.message) << c.form.title << "|" << c.form.date;
    EXPECT_FALSE(saved.id);
  }
  EXPECT_TRUE(list_journal_entries(db).empty());
}

TEST_F(JournalPage, AReminderIsWrittenWholeOrNotAtAll) {
  struct Case {
    JournalForm form;
    std::optional<std::string> reminder_at;
    std::int64_t flag;
  };
  const Case cases[] = {
      {with_reminder(true, "2026-03-05", "14:30"), "2026-03-05T14:30:00", 1},
      {with_reminder(true, "2026-03-05", ""), "2026-03-05T09:00:00", 1},
      // Without a date the time is not even checked: there is no reminder to check.
      {with_reminder(true, "", "99:99"), std::nullopt, 0},
      {with_reminder(false, "2026-03-05", "14:30"), std::nullopt, 0},
  };
  for (const Case& c : cases) {
    // The table is emptied for each case because only_entry expects exactly one row.
    execute(db, "DELETE FROM journal_entries");
    JournalSaved saved = save_journal_entry(db, c.form);
    EXPECT_FALSE(saved.check_message);
    JournalEntry entry = only_entry();
    EXPECT_EQ(saved.id, entry.id);
    EXPECT_EQ(entry.reminder_at, c.reminder_at) << c.form.reminder_date;
    EXPECT_EQ(entry.reminder_enabled, c.flag);
  }
}

TEST_F(JournalPage, AnEditKeepsIdAndCreationAndWritesTrimmedTextWithoutMood) {
  JournalEntryFields old;
  old.date = "2026-03-01";
  old.title = "Old";
  old.content = "Old notes";
  old.mood = "calm";
  const std::int64_t id = create_journal_entry(db, old).last_insert_id;
  // This direct update gives the row a known creation time and also raises its version from 1 to
  // 2, which is why the edit below claims to have seen version 2.
  execute(db, "UPDATE journal_entries SET created_at = '2026-03-01 08:00:00'");

  JournalForm edit = form("  New title \n", "\tNew notes  ", "2026-03-04");
  edit.shown = ShownRecord{id, 2};
  EXPECT_EQ(save_journal_entry(db, edit).id, id);
  JournalEntry entry = only_entry();
  EXPECT_EQ(entry.id, id);
  EXPECT_EQ(entry.created_at, "2026-03-01 08:00:00");
  EXPECT_EQ(entry.title, "New title");
  EXPECT_EQ(entry.content, "New notes");
  EXPECT_EQ(entry.date, "2026-03-04");
  EXPECT_EQ(entry.mood, std::nullopt);

  // The first save moved the row past version 2, so sending the same form again is refused as
  // stale.
  EXPECT_EQ(testing::refusal_of([&] { save_journal_entry(db, edit); }),
            "This entry was changed; the list is refreshed.");
  edit.shown = ShownRecord{id + 1, 1};
  EXPECT_EQ(testing::refusal_of([&] { save_journal_entry(db, edit); }),
            "This entry no longer exists.");
}

TEST_F(JournalPage, GroupsByMonthLatestFirstAndTheLaterWrittenFirstWithinADay) {
  // The two entries of March 31 are written with another month between them, so grouping cannot
  // rely on the order of insertion. Four entries give three groups.
  for (const char* date : {"2026-03-31", "2026-04-01", "2026-03-31", "2025-12-25"})
    save_journal_entry(db, form(date, "Notes", date));
  std::vector<JournalMonthGroup> groups = journal_groups(db);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].month, "2026-04");
  EXPECT_EQ(groups[0].label, "April 2026");
  EXPECT_EQ(groups[0].entries.size(), 1u);
  EXPECT_EQ(groups[1].label, "March 2026");
  ASSERT_EQ(groups[1].entries.size(), 2u);
  EXPECT_GT(groups[1].entries[0].id, groups[1].entries[1].id);
  EXPECT_EQ(groups[2].label, "December 2025");
}

}  // namespace
}  // namespace quor
