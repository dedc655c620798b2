/*
 * Reads, adds and deletes the attachment rows of the documents table and collects their stored
 * paths. Only rows are touched here: delete_document and attachment_paths hand paths back, and the
 * files themselves are left to the caller. Paths have to be collected before the rows go, because
 * the row is where they are read from.
 */
#include "core/ledger/ledger_documents.h"

#include "core/ledger/ledger_transactions.h"
#include "core/sqlite/column_reads.h"
#include "core/sqlite/transaction.h"
#include "core/store/changed_rows.h"
#include "core/store/column_checks.h"

#include <stdexcept>

namespace quor {

std::vector<Document> list_documents(Connection& db, std::int64_t transaction_id) {
  std::vector<Document> documents;
  // The id breaks ties between rows with an equal created_at, so the order is the same on each
  // read; rows whose created_at is NULL sort first.
  for_each_row(db,
               "SELECT id, transaction_id, filename, original_name, mime_type, file_size,"
               " file_path, created_at, version FROM documents WHERE transaction_id = ?"
               " ORDER BY created_at ASC, id ASC",
               {transaction_id}, [&](const Statement& row) {
                 // Columns are read by position and Document is filled in member order, so the
                 // SELECT list, these indexes and the struct must change together.
                 documents.push_back(
                     Document{row.column_integer(0), row.column_integer(1), row.column_text(2),
                              row.column_text(3), row.column_text(4), row.column_integer(5),
                              row.column_text(6), text_or_null(row, 7), row.column_integer(8)});
               });
  return documents;
}

// The INSERT takes its row from a SELECT on transactions, so an unknown transaction_id inserts
// zero rows, and require_changed turns that count into kTransactionGone. The transaction id is
// bound last because its placeholder stands in the WHERE clause, after the five values.
void add_document(Connection& db, const NewDocument& document) {
  require_stored(rule_of("documents", "transaction_id"), document.transaction_id);
  require_stored(rule_of("documents", "filename"), document.filename);
  require_stored(rule_of("documents", "original_name"), document.original_name);
  require_stored(rule_of("documents", "mime_type"), document.mime_type);
  require_stored(rule_of("documents", "file_size"), document.file_size);
  require_stored(rule_of("documents", "file_path"), document.file_path);
  // Written only while the transaction exists, so one deleted meanwhile is named.
  require_changed(
      execute(db,
              "INSERT INTO documents"
              " (transaction_id, filename, original_name, mime_type, file_size, file_path)"
              " SELECT id, ?, ?, ?, ?, ? FROM transactions WHERE id = ?",
              {document.filename, document.original_name, document.mime_type, document.file_size,
               document.file_path, document.transaction_id}),
      kTransactionGone);
}

std::string delete_document(Connection& db, const ShownRecord& shown) {
  return with_transaction(db, [&] {
    // Comes first, inside the same transaction as the delete, so the row that was checked is the
    // row that goes.
    require_shown(db, records::document, shown);
    std::string path;
    for_each_row(db, "SELECT file_path FROM documents WHERE id = ?", {shown.id},
                 [&](const Statement& row) { path = row.column_text(0); });
    execute(db, "DELETE FROM documents WHERE id = ?", {shown.id});
    return path;
  });
}

// The condition becomes part of the SQL text, so its placeholders must match `values` in number
// and order. A transaction with two attachments yields two paths, one without any yields none.
std::vector<std::string> attachment_paths(Connection& db, std::string_view transactions_where,
                                          const std::vector<SqlValue>& values) {
  std::vector<std::string> paths;
  for_each_row(db,
               "SELECT file_path FROM documents WHERE transaction_id IN"
               " (SELECT id FROM transactions WHERE " +
                   std::string(transactions_where) + ") ORDER BY id",
               values, [&](const Statement& row) { paths.push_back(row.column_text(0)); });
  return paths;
}

}  // namespace quor
