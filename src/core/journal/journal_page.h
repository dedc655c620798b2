#pragma once

// The journal page's operations: the entries in month groups and the checked save of its form
// (`plugin:journal|journal_groups` and `plugin:journal|save_journal_entry`).

#include "core/journal/journal_entries.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

struct JournalMonthGroup {
  std::string month;  // "YYYY-MM"
  std::string label;  // "March 2026"
  std::vector<JournalEntry> entries;
};

// Every entry, latest date first and of one date the last written first, in groups by the
// first seven characters of the date, a group opening where its month is first met: the latest
// month first. A month that is no calendar month is its own label.
std::vector<JournalMonthGroup> journal_groups(Connection& db);

// The form as the user left it.
struct JournalForm {
  std::optional<ShownRecord> shown;  // the entry edited, as its page showed it; none for a new one
  std::string title;
  std::string date;
  std::string content;
  bool reminder_on = false;
  std::string reminder_date;  // "YYYY-MM-DD" or empty
  std::string reminder_time;  // "HH:MM" (24-hour) or empty
};

struct JournalSaved {
  // The first failed check's text, in which case nothing was written.
  std::optional<std::string> check_message;
  std::optional<std::int64_t> id;
};

// Checks the form: "Give this entry a title." (a blank title), "Write something in the
// notes." (blank notes), "Choose a date." (no date, or no real date), then, with the reminder
// on and a reminder date, "The reminder date is not a real date." and "The reminder time must
// be HH:MM.". Then writes the trimmed title and notes, no mood, and the reminder
// "<date>T<time>:00" ("T09:00:00" without a time) with the flag 1, or null and 0 when the
// reminder is off or has no date. An edit keeps the entry's id and creation time; an entry
// that is gone or was changed since its page showed it is refused (record_versions.h). A failed
// write throws its text.
JournalSaved save_journal_entry(Connection& db, const JournalForm& form);

}  // namespace quor
