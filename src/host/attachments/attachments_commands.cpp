/*
 * Registers the command that files a document under a transaction. The path from the call passes
 * the file scope check before a database write starts, so a refused path throws with nothing
 * written, and the new document goes back as JSON.
 */
#include "host/attachments/attachments_commands.h"

#include "core/ledger/attachments.h"
#include "core/ledger/ledger_json.h"
#include "core/store/command_json.h"

#include <stdexcept>

namespace quor {

// The handler captures both by reference, so store and scope must outlive the returned set.
CommandSet attachments_commands(DataStore& store, const FileScope& scope) {
  CommandSet set("attachments");
  set.add("attach_document", Access::write, [&store, &scope](const Invocation& call) -> Answer {
    auto transaction_id = id_in(call.args, "transactionId");
    std::filesystem::path source = call.args.required<std::string>("path");
    if (!scope.allows(source)) throw std::runtime_error("forbidden path: " + source.string());
    Document document = store.database().write([&](Connection& db) {
      return attach_document(db, documents_folder(), transaction_id, source);
    });
    return document_json(document);
  });
  return set;
}

}  // namespace quor
