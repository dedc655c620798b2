#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// One attachment row: the file stored for a transaction. `file_size` is in bytes.
struct Document {
  std::int64_t id = 0;
  std::int64_t transaction_id = 0;
  std::string filename;
  std::string original_name;
  std::string mime_type;
  std::int64_t file_size = 0;
  std::string file_path;
  std::optional<std::string> created_at;
  std::int64_t version = 1;
};

struct NewDocument {
  std::int64_t transaction_id = 0;
  std::string filename;
  std::string original_name;
  std::string mime_type;
  std::int64_t file_size = 0;
  std::string file_path;
};

// What a deletion of transactions leaves behind: its statement's result and the stored files
// of the attachment rows that went with the transactions, for the caller to remove once the
// deletion has committed (a file removed before a rollback could not be brought back).
struct Deletion {
  ExecuteResult result;
  std::vector<std::string> deleted_file_paths;
};

inline constexpr const char* kAttachmentGone = "This attachment no longer exists.";

// The attachments of one transaction, oldest first.
std::vector<Document> list_documents(Connection& db, std::int64_t transaction_id);
// Throws "This transaction no longer exists." when the transaction is gone.
void add_document(Connection& db, const NewDocument& document);
// Deletes the row as its page showed it and answers its `file_path`; refused with the
// attachment's "no longer exists" or "was changed" text (records::document) when the store has
// moved on.
std::string delete_document(Connection& db, const ShownRecord& shown);

// The `file_path`s of the attachments of the transactions that `transactions_where` (a
// condition on `transactions`, with `values` for its placeholders) selects: read before those
// transactions are deleted, since the rows go with them.
std::vector<std::string> attachment_paths(Connection& db, std::string_view transactions_where,
                                          const std::vector<SqlValue>& values);

}  // namespace quor
