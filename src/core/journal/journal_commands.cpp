// The JSON face of the journal.
#include "core/journal/journal_commands.h"

#include "core/journal/journal_entries.h"
#include "core/journal/journal_json.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

// Reads the fields that create and update share. Date, title and content must be given, while a
// missing mood or reminder time stays unset and a missing flag is 0.
JournalEntryFields journal_arg(const Args& args) {
  return {.date = args.required<std::string>("date"),
          .title = args.required<std::string>("title"),
          .content = args.required<std::string>("content"),
          .mood = args.optional<std::string>("mood"),
          .reminder_at = args.optional<std::string>("reminderAt"),
          .reminder_enabled = args.value_or<std::int64_t>("reminderEnabled", 0)};
}

}  // namespace

// Each command pairs an argument reader with a function that runs on the connection. The list
// command takes no arguments and so needs no reader.
void add_journal_commands(CommandSet& set, DataStore& store) {
  set.add(run_on_store(store, "list_journal_entries", Access::read, [](Connection& db) {
    return list_json(list_journal_entries(db), journal_entry_json);
  }));
  set.add(read_then_run(store, "create_journal_entry", Access::write, journal_arg,
                        [](Connection& db, const JournalEntryFields& entry) {
                          return execute_result_json(create_journal_entry(db, entry));
                        }));
  // An update needs both the entry as it was shown and its new fields. The run step takes one
  // value, so the two travel as a pair.
  set.add(read_then_run(
      store, "update_journal_entry", Access::write,
      [](const Args& args) {
        return std::pair{shown_arg(args), journal_arg(args)};
      },
      [](Connection& db, const std::pair<ShownRecord, JournalEntryFields>& in) {
        return execute_result_json(update_journal_entry(db, in.first, in.second));
      }));
  // The shown record is enough here, since a delete writes no fields.
  set.add(read_then_run(store, "delete_journal_entry", Access::write, shown_arg,
                        [](Connection& db, const ShownRecord& shown) {
                          return execute_result_json(delete_journal_entry(db, shown));
                        }));
}

}  // namespace quor
