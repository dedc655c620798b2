/*
 * Streams the database as JSON text instead of building the document in memory first. The export
 * opens a read transaction and the file writer inside it; the document writer then emits the head,
 * one table after another and the closing braces. Within a table the text is handed over after
 * each row, so the buffer holds about one row at a time.
 */
#include "core/backup/backup_document.h"

#include "core/backup/backup_tables.h"
#include "core/backup/export_file.h"
#include "core/backup/json_text.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

#include <string>

namespace quor {
namespace {

// The indentation of JSON.stringify with two spaces, by depth.
const std::string kTable(4, ' '), kRow(6, ' '), kColumn(8, ' ');

// `"<table>": [...]` with its rows, each row an indented object.
void write_table(Connection& db, std::string_view table, FileWriter& out) {
  // The key waits in the buffer and goes out with the first row, or with the closing bracket when
  // there are no rows.
  std::string text = kTable;
  append_json_string(text, table);
  text += ": [";
  bool first_row = true;
  for_each_row(db, "SELECT * FROM " + std::string(table) + " ORDER BY rowid", {},
               [&](const Statement& row) {
                 // The separator goes before a row, since it isn't known yet whether another
                 // follows.
                 text += first_row ? "\n" : ",\n";
                 first_row = false;
                 text += kRow + "{";
                 for (int column = 0; column < row.column_count(); ++column) {
                   text += column == 0 ? "\n" : ",\n";
                   text += kColumn;
                   append_json_string(text, row.column_name(column));
                   text += ": ";
                   append_json_value(text, row, column);
                 }
                 text += "\n" + kRow + "}";
                 out.write(text);
                 text.clear();
               });
  // An empty table closes on the line of its key; after rows the bracket takes its own line at the
  // table's depth.
  text += first_row ? "]" : "\n" + kTable + "]";
  out.write(text);
}

}  // namespace

void write_backup_document(Connection& db, FileWriter& out, InstantMs exported_at) {
  std::string head =
      "{\n  \"version\": " + std::to_string(BACKUP_FORMAT_VERSION) + ",\n  \"exportedAt\": ";
  append_json_string(head, format_iso_instant(exported_at));
  head += ",\n  \"app\": ";
  append_json_string(head, BACKUP_APP);
  head += ",\n  \"tables\": {\n";
  out.write(head);
  for (std::size_t i = 0; i < BACKUP_TABLES.size(); ++i) {
    if (i > 0) out.write(",\n");
    write_table(db, BACKUP_TABLES[i], out);
  }
  out.write("\n  }\n}");
}

void export_full_backup(Connection& db, const std::filesystem::path& file, InstantMs exported_at) {
  with_read_transaction(db, [&] {
    write_export_file(file, [&](FileWriter& out) { write_backup_document(db, out, exported_at); });
  });
}

}  // namespace quor
