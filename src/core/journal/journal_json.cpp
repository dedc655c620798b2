/*
 * Writes a journal entry as a JSON object whose keys are the column names, such as "reminder_at",
 * unlike the lowerCamel keys the commands read, such as "reminderAt".
 */
#include "core/journal/journal_json.h"

#include "core/store/field_json.h"

namespace quor {

Json journal_entry_json(const JournalEntry& e) {
  return {{"id", e.id},
          {"version", e.version},
          {"date", text_json(e.date)},
          {"title", text_json(e.title)},
          {"content", text_json(e.content)},
          {"mood", optional_json(e.mood)},
          {"created_at", optional_json(e.created_at)},
          {"reminder_at", optional_json(e.reminder_at)},
          {"reminder_enabled", e.reminder_enabled}};
}

}  // namespace quor
