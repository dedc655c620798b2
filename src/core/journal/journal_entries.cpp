/*
 * Reads and writes the journal_entries table. Create and update send their fields through one
 * checking step, which also fixes the order of the bound values. Update and delete first compare
 * the entry with what the page showed, inside the same transaction as the write.
 */
#include "core/journal/journal_entries.h"

#include "core/sqlite/row_reader.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"

namespace quor {
namespace {

// The values an entry writes, after their checks.
std::vector<SqlValue> entry_values(const JournalEntryFields& e) {
  // The checks run before the value list is built, so no statement is run with a value that failed
  // one.
  require_stored(rule_of("journal_entries", "date"), e.date);
  require_stored(rule_of("journal_entries", "title"), e.title);
  require_stored(rule_of("journal_entries", "content"), e.content);
  require_stored(rule_of("journal_entries", "mood"), e.mood);
  require_stored(rule_of("journal_entries", "reminder_at"), e.reminder_at);
  require_stored(rule_of("journal_entries", "reminder_enabled"), e.reminder_enabled);
  // The order must match the placeholders of both the INSERT and the UPDATE. An unset mood or
  // reminder time is bound through nullable().
  return {
      e.date, e.title, e.content, nullable(e.mood), nullable(e.reminder_at), e.reminder_enabled};
}

}  // namespace

std::vector<JournalEntry> list_journal_entries(Connection& connection) {
  // The id breaks ties between entries of one date, so the order is fully determined.
  return read_records<JournalEntry>(
      connection,
      "SELECT id, version, date, title, content, mood, created_at, reminder_at,"
      " reminder_enabled FROM journal_entries ORDER BY date DESC, id DESC",
      {}, [](RowReader& row) {
        // Each call reads the next column, and a braced list is evaluated left to right. The
        // SELECT's columns must therefore stay in the order of these fields.
        return JournalEntry{.id = row.integer(),
                            .version = row.integer(),
                            .date = row.text(),
                            .title = row.text(),
                            .content = row.text(),
                            .mood = row.optional_text(),
                            .created_at = row.optional_text(),
                            .reminder_at = row.optional_text(),
                            .reminder_enabled = row.integer()};
      });
}

ExecuteResult create_journal_entry(Connection& connection, const JournalEntryFields& entry) {
  return execute(connection,
                 "INSERT INTO journal_entries (date, title, content, mood, reminder_at,"
                 " reminder_enabled) VALUES (?, ?, ?, ?, ?, ?)",
                 entry_values(entry));
}

ExecuteResult update_journal_entry(Connection& connection, const ShownRecord& shown,
                                   const JournalEntryFields& entry) {
  std::vector<SqlValue> values = entry_values(entry);
  // The id goes last because the WHERE placeholder follows the six column values.
  values.push_back(shown.id);
  return with_transaction(connection, [&] {
    // This check must come before the write: the UPDATE matches on id alone and would overwrite an
    // entry changed in the meantime. Its refusal leaves the transaction without running the
    // statement.
    require_shown(connection, records::journal_entry, shown);
    return execute(connection,
                   "UPDATE journal_entries SET date = ?, title = ?, content = ?, mood = ?,"
                   " reminder_at = ?, reminder_enabled = ? WHERE id = ?",
                   values);
  });
}

ExecuteResult delete_journal_entry(Connection& connection, const ShownRecord& shown) {
  return with_transaction(connection, [&] {
    // As in the update, the DELETE looks only at the id, so the comparison with the shown entry
    // has to happen here.
    require_shown(connection, records::journal_entry, shown);
    return execute(connection, "DELETE FROM journal_entries WHERE id = ?", {shown.id});
  });
}

}  // namespace quor
