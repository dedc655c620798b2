#include "host/backup/backup_commands.h"

#include "core/backup/backup_document.h"
#include "core/backup/reset.h"
#include "core/backup/restore.h"
#include "core/backup/transactions_csv.h"
#include "core/ledger/attachments.h"
#include "core/platform/civil_date.h"
#include "core/store/command_json.h"
#include "host/dispatch/heap.h"

// A backup or an export reads one state of the file on a connection of its own, beside every
// other read and write. Restore and reset hold the store from their first statement to their
// last file step: they wait for running commands (a backup included), and nothing starts until
// they end, so a backup never reads a restore half-done and no attachment made meanwhile loses
// its file. A database that failed to open is reported before any dialog.
namespace quor {
namespace {

const FileFilter kBackupFilter{"QUOR Backup", {"quor"}};
const FileFilter kCsvFilter{"CSV", {"csv"}};

std::optional<std::filesystem::path> save_path(DialogBackend& dialogs, const FileFilter& filter) {
  return dialogs.save(SaveRequest{std::nullopt, {filter}, std::nullopt, std::nullopt});
}

// A filter text: absent when left out, null or empty.
std::optional<std::string> filter_text(const Args& args, std::string_view key) {
  std::optional<std::string> text = args.optional<std::string>(key);
  if (text && text->empty()) return std::nullopt;
  return text;
}

// A filter date: as filter_text, refused when it is no date.
std::optional<std::string> filter_date(const Args& args, std::string_view key, const char* what) {
  std::optional<std::string> date = filter_text(args, key);
  if (date) require_civil_date(*date, what);
  return date;
}

TransactionCsvFilter csv_filter(const Args& args) {
  return {filter_date(args, "fromDate", "From"), filter_date(args, "toDate", "To"),
          optional_id_in(args, "accountId"), filter_text(args, "type")};
}

Json export_full_backup_command(Database& database, DialogBackend& dialogs) {
  std::optional<std::filesystem::path> file = save_path(dialogs, kBackupFilter);
  if (!file) return false;
  database.snapshot([&](Connection& db) { export_full_backup(db, *file, system_now_ms()); });
  return true;
}

Json restore_backup_command(Database& database, DialogBackend& dialogs) {
  if (!ask(dialogs,
           "This will replace ALL existing data with the backup. This cannot be undone.\n\n"
           "Are you sure you want to continue?",
           "Restore Backup", MessageKind::warning))
    return false;
  std::optional<std::vector<std::filesystem::path>> picked = dialogs.open(
      OpenRequest{std::nullopt, {kBackupFilter}, false, false, std::nullopt, std::nullopt});
  if (!picked || picked->empty()) return false;
  const HeapReleaseAtExit release;
  database.hold([&](Connection& db) { restore_backup(db, picked->front()); });
  return true;
}

Json export_transactions_csv_command(Database& database, DialogBackend& dialogs,
                                     const TransactionCsvFilter& filter) {
  std::optional<std::filesystem::path> file = save_path(dialogs, kCsvFilter);
  if (!file) return false;
  database.snapshot([&](Connection& db) { export_transactions_csv(db, filter, *file); });
  return true;
}

Json reset_all_data_command(Database& database, DialogBackend& dialogs) {
  if (!ask(dialogs,
           "This will permanently delete ALL data — accounts, transactions, budgets, goals, "
           "everything. This cannot be undone.\n\nAre you sure?",
           "Reset App", MessageKind::warning))
    return false;
  const HeapReleaseAtExit release;
  database.hold([&](Connection& db) { reset_all_data(db, documents_folder()); });
  return true;
}

}  // namespace

CommandSet backup_commands(DataStore& store, DialogBackend& dialogs) {
  CommandSet set("backup");
  set.add("export_full_backup", Access::read, [&store, &dialogs](const Invocation&) -> Answer {
    return export_full_backup_command(store.database(), dialogs);
  });
  set.add("restore_backup", Access::write, [&store, &dialogs](const Invocation&) -> Answer {
    return restore_backup_command(store.database(), dialogs);
  });
  set.add("export_transactions_csv", Access::read,
          [&store, &dialogs](const Invocation& call) -> Answer {
            const TransactionCsvFilter filter = csv_filter(call.args);
            return export_transactions_csv_command(store.database(), dialogs, filter);
          });
  set.add("reset_all_data", Access::write, [&store, &dialogs](const Invocation&) -> Answer {
    return reset_all_data_command(store.database(), dialogs);
  });
  return set;
}

}  // namespace quor
