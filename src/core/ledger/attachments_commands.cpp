#include "core/ledger/attachments_commands.h"

#include "core/ledger/attachments.h"
#include "core/store/command_json.h"
#include "core/store/store_command.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quor {

namespace {

// The stored file's bytes, for the preview: the page shows them from a blob of its own origin,
// so no file path and no large data address ever reaches the page.
Answer read_document(DataStore& store, std::int64_t id) {
  std::filesystem::path file = store.database().read(
      [&](Connection& db) { return document_file(db, documents_folder(), id); });
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("failed to open file: " + file.string());
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

void add_attachments_commands(CommandSet& set, DataStore& store) {
  set.add("read_document", Access::read, [&store](const Invocation& call) -> Answer {
    return read_document(store, id_arg(call.args));
  });
  set.add(store_command(store, "list_attachment_marks", Access::read, [](const Args&) -> StoreWork {
    return [](Connection& db) -> Json { return attachment_marks(db); };
  }));
  set.add(store_command(store, "remove_document", Access::write, [](const Args& args) -> StoreWork {
    return [shown = shown_arg(args)](Connection& db) -> Json {
      remove_document(db, documents_folder(), shown);
      return nullptr;
    };
  }));
}

}  // namespace quor
