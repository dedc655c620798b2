/*
 * Groups the stored entries by month for display and saves the journal form. A save checks the
 * form first, then builds the fields from it, and then inserts or updates depending on whether the
 * form carries a shown entry.
 */
#include "core/journal/journal_page.h"

#include "core/platform/civil_date.h"
#include "core/platform/unicode_text.h"

#include <map>
#include <stdexcept>

namespace quor {
namespace {

// "March 2026" for "2026-03", as American English writes a month and its year.
std::string month_label(const std::string& month) {
  static const char* const kNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
  // Adding a first day lets the date parser judge the month. "2026-03" gives month 3 and so index
  // 2, "March", while "2026-13" fails and is returned as it is.
  std::optional<CivilDate> first = parse_civil_date(month + "-01");
  if (!first) return month;
  return std::string(kNames[first->month - 1]) + " " + std::to_string(first->year);
}

bool is_clock_time(const std::string& time) {
  if (time.size() != 5 || time[2] != ':') return false;
  // The digits are tested before std::stoi, which would throw on text that is no number. "23:59"
  // passes, while "24:00" and "9:00" do not.
  for (std::size_t i : {0, 1, 3, 4})
    if (time[i] < '0' || time[i] > '9') return false;
  return std::stoi(time.substr(0, 2)) < 24 && std::stoi(time.substr(3, 2)) < 60;
}

std::optional<std::string> first_failed_check(const JournalForm& form) {
  if (trim_blanks(form.title).empty()) return "Give this entry a title.";
  if (trim_blanks(form.content).empty()) return "Write something in the notes.";
  if (!parse_civil_date(form.date)) return "Choose a date.";
  // A reminder that is off or has no date will not be stored, so whatever its other fields hold
  // cannot block the save.
  if (!form.reminder_on || form.reminder_date.empty()) return std::nullopt;
  if (!parse_civil_date(form.reminder_date)) return "The reminder date is not a real date.";
  if (!form.reminder_time.empty() && !is_clock_time(form.reminder_time))
    return "The reminder time must be HH:MM.";
  return std::nullopt;
}

// Expects a form that has passed first_failed_check, since the date and time are joined here
// without another look.
JournalEntryFields entry_fields(const JournalForm& form) {
  JournalEntryFields fields;
  fields.date = form.date;
  fields.title = trim_blanks(form.title);
  fields.content = trim_blanks(form.content);
  if (form.reminder_on && !form.reminder_date.empty()) {
    const std::string time = form.reminder_time.empty() ? "09:00" : form.reminder_time;
    fields.reminder_at = form.reminder_date + "T" + time + ":00";
    fields.reminder_enabled = 1;
  }
  return fields;
}

}  // namespace

std::vector<JournalMonthGroup> journal_groups(Connection& db) {
  std::vector<JournalMonthGroup> groups;
  std::map<std::string, std::size_t> by_month;
  for (JournalEntry& entry : list_journal_entries(db)) {
    std::string month = entry.date.substr(0, 7);
    // The map holds positions, not pointers, because adding a group can move the others. The size
    // before the addition is the index the new group will get.
    auto [found, opened] = by_month.try_emplace(month, groups.size());
    if (opened) groups.push_back({month, month_label(month), {}});
    groups[found->second].entries.push_back(std::move(entry));
  }
  return groups;
}

JournalSaved save_journal_entry(Connection& db, const JournalForm& form) {
  // A failed check returns before anything touches the database.
  if (std::optional<std::string> message = first_failed_check(form)) return {message, {}};
  const JournalEntryFields fields = entry_fields(form);
  if (!form.shown) return {{}, create_journal_entry(db, fields).last_insert_id};
  // A refused or failed update throws, so the id below is returned only after the write went
  // through.
  update_journal_entry(db, *form.shown, fields);
  return {{}, form.shown->id};
}

}  // namespace quor
