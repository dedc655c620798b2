/*
 * Stores two entries of the same date and checks both the order of the list and the stored flag.
 */
#include "core/journal/journal_entries.h"
#include "core/database/database_test_fixture.h"

namespace quor {
namespace {

using JournalEntries = testing::DatabaseTest;

TEST_F(JournalEntries, JournalKeepsTheReminderFlagAsANumber) {
  JournalEntryFields entry;
  entry.date = "2025-03-01";
  entry.title = "First";
  entry.content = "Text";
  entry.reminder_enabled = 1;
  create_journal_entry(db, entry);
  entry.title = "Second, same day";
  entry.reminder_enabled = 0;
  create_journal_entry(db, entry);
  std::vector<JournalEntry> entries = list_journal_entries(db);
  ASSERT_EQ(entries.size(), 2u);
  // The dates are equal, so the higher id comes first and the entry with flag 1 is at index 1.
  EXPECT_EQ(entries[0].title, "Second, same day");
  EXPECT_EQ(entries[1].reminder_enabled, 1);
}

}  // namespace
}  // namespace quor
