// The JSON face of the journal page.
#include "core/journal/journal_page_commands.h"

#include "core/journal/journal_json.h"
#include "core/journal/journal_page.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"

namespace quor {
namespace {

// A key that is absent becomes an empty text or false, so an unfinished form still reaches
// save_journal_entry. A call without "content", for instance, is answered with the check message
// about the notes.
JournalForm form_arg(const Args& args) {
  return {.shown = optional_shown_arg(args),
          .title = args.value_or<std::string>("title", ""),
          .date = args.value_or<std::string>("date", ""),
          .content = args.value_or<std::string>("content", ""),
          .reminder_on = args.value_or("reminderOn", false),
          .reminder_date = args.value_or<std::string>("reminderDate", ""),
          .reminder_time = args.value_or<std::string>("reminderTime", "")};
}

// The count is taken from the entries themselves, so the two cannot disagree in one answer.
Json group_json(const JournalMonthGroup& group) {
  return {{"month", text_json(group.month)},
          {"label", text_json(group.label)},
          {"count", group.entries.size()},
          {"entries", list_json(group.entries, journal_entry_json)}};
}

}  // namespace

CommandSet journal_page_commands(DataStore& store) {
  CommandSet set("journal");
  set.add(run_on_store(store, "journal_groups", Access::read,
                       [](Connection& db) { return list_json(journal_groups(db), group_json); }));
  // form_arg turns the arguments into the form before the lambda gets it with the connection. A
  // failed check is an ordinary answer with a null id, so the caller must look at checkMessage to
  // know whether anything was saved.
  set.add(read_then_run(store, "save_journal_entry", Access::write, form_arg,
                        [](Connection& db, const JournalForm& form) {
                          JournalSaved saved = save_journal_entry(db, form);
                          return Json{{"checkMessage", optional_json(saved.check_message)},
                                      {"id", optional_json(saved.id)}};
                        }));
  return set;
}

CommandSet journal_page_commands() {
  return journal_page_commands(data_store());
}

}  // namespace quor
