/*
 * Runs the backup commands against a database file in a temporary folder, with the user's dialog
 * answers queued beforehand. A test pushes the answers in the order the command will ask for them,
 * calls the command by name, then checks its true or false along with the rows and files left
 * behind. One test walks the cancel, No and Yes paths. The other fills the backed-up tables
 * through the data commands, then compares their rows before the backup with those after a reset
 * and a restore.
 */
#include "host/backup/backup_commands.h"

#include "core/backup/backup_tables.h"
#include "core/sqlite/json_values.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"
#include "core/testing/scoped_env.h"
#include "core/testing/temp_dir.h"
#include "host/application_sets.h"
#include "host/dialog/dialog_queue.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quor {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, store and dialog queue, so nothing a test writes or leaves
// queued reaches the next.
class BackupCommandsTest : public ::testing::Test {
 protected:
  // The order of these members matters: the environment variable and the store's path come from
  // dir, and set is built on store and dialogs. Destruction runs in reverse, so the folder
  // outlives the store whose file is in it.
  testing::TempDir dir;
  testing::ScopedEnv data_home{"XDG_DATA_HOME", dir.path().string()};
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  DialogQueue dialogs;
  CommandSet set = backup_commands(store, dialogs);

  // Finds the command in the set and runs it directly, with no dispatcher between. The name must
  // be one the set holds, and std::get throws if the answer is anything but Json.
  Json call(const std::string& name, Json args = Json::object()) {
    return std::get<Json>(
        set.find(name)->run(Invocation{Args("plugin:backup|" + name, std::move(args)), {}, {}}));
  }

  // Counts the rows of accounts. A new store already holds one, so 1 means untouched and 0 means
  // reset.
  std::int64_t cards() {
    return store.database().read([](Connection& db) {
      return std::get<std::int64_t>(select_value(db, "SELECT COUNT(*) FROM accounts"));
    });
  }
};

// A cancelled dialog or a No answers false and changes nothing; the save dialog's bare name
// gets the backup's extension; each operation takes exactly the dialogs it needs.
TEST_F(BackupCommandsTest, DialogsComeFirstAndANoChangesNothing) {
  // A queued null stands for a cancelled dialog: save_path returns nothing and the command leaves
  // before it takes a snapshot.
  dialogs.push(DialogQueue::Kind::save, nullptr);
  EXPECT_EQ(call("export_full_backup"), false);

  // This backup is taken while the store holds its one account; the restore at the end of the test
  // reads the same file.
  dialogs.push(DialogQueue::Kind::save, (dir.path() / "march").string());
  EXPECT_EQ(call("export_full_backup"), true);
  EXPECT_TRUE(fs::exists(dir.path() / "march.quor"));

  // A No ends the command before its open dialog, so one answer is enough here. After a Yes the
  // open dialog follows, and the next case queues an answer for that too.
  dialogs.push(DialogQueue::Kind::message, "No");
  EXPECT_EQ(call("restore_backup"), false);
  dialogs.push(DialogQueue::Kind::message, "Yes");
  dialogs.push(DialogQueue::Kind::open, nullptr);
  EXPECT_EQ(call("restore_backup"), false);

  dialogs.push(DialogQueue::Kind::message, "No");
  EXPECT_EQ(call("reset_all_data"), false);
  // The account is still there after the declined restore, the cancelled restore and the declined
  // reset.
  EXPECT_EQ(cards(), 1);

  // A filter that is no date is refused before the dialog opens.
  dialogs.push(DialogQueue::Kind::save, nullptr);
  // February has no 30th, so csv_filter throws while the command is still reading its arguments.
  // The null queued above is not used up and stays for the next call.
  EXPECT_THROW(call("export_transactions_csv", {{"fromDate", "2025-02-30"}}), std::exception);
  // An empty text and a null both count as no filter, so this call gets as far as the dialog,
  // takes the waiting null and answers false instead of throwing.
  EXPECT_EQ(call("export_transactions_csv", {{"fromDate", ""}, {"toDate", nullptr}}), false);

  // The documents folder lies under XDG_DATA_HOME, which the fixture points at dir. A file is put
  // there first, since finding the folder empty after the reset would otherwise show nothing.
  fs::create_directories(dir.path() / "com.quor.desktop" / "documents");
  std::ofstream(dir.path() / "com.quor.desktop" / "documents" / "1_1_abcdef.pdf") << "slip";
  dialogs.push(DialogQueue::Kind::message, "Yes");
  EXPECT_EQ(call("reset_all_data"), true);
  EXPECT_EQ(cards(), 0);
  EXPECT_TRUE(fs::is_empty(dir.path() / "com.quor.desktop" / "documents"));

  // The count goes from 0 back to 1, and that row can only come from march.quor.
  dialogs.push(DialogQueue::Kind::message, "Yes");
  dialogs.push(DialogQueue::Kind::open, (dir.path() / "march.quor").string());
  EXPECT_EQ(call("restore_backup"), true);
  EXPECT_EQ(cards(), 1);
}

// Every column of every backed-up table, each row whole, in id order.
Json every_row(DataStore& store) {
  return store.database().read([](Connection& db) {
    Json tables = Json::object();
    // SELECT * takes in columns added later without a change here, and the fixed row order lets
    // two results be compared with a plain equality.
    for (std::string_view table : BACKUP_TABLES)
      tables[std::string(table)] =
          select_records(db, "SELECT * FROM " + std::string(table) + " ORDER BY rowid");
    return tables;
  });
}

// A store that uses every table and every column the pages write, through the commands the pages
// call, comes back whole from its own backup after a reset: no rule of the restore refuses what
// a writer stored. The write-ahead log is empty after the reset and after the restore.
TEST_F(BackupCommandsTest, EveryTableComesBackWholeThroughBackupResetAndRestore) {
  // A fixed day for the dates below: the transactions fall shortly before it, the next due dates
  // after it.
  testing::ScopedEnv today{"QUOR_TODAY", "2025-03-15"};
  CommandSet data = data_commands(store);
  // Like call, but for the data commands, which work on the same store as the backup set.
  auto put = [&](const std::string& name, Json args) {
    return std::get<Json>(
        data.find(name)->run(Invocation{Args("plugin:data|" + name, std::move(args)), {}, {}}));
  };
  // This account gets id 2, because the new store already holds account 1; later calls refer to
  // both numbers. The quotes and the accented letter check that text survives the backup file.
  put("create_account", {{"name", "Cheque \"Gold\" é"},
                         {"type", "credit"},
                         {"color", "#FF8800"},
                         {"startingBalance", 1500.25},
                         {"purpose", "Emergency Fund"},
                         {"segment", "business"}});
  // A card's setter as its page sends it: with the card's version now.
  auto on_card = [&](const std::string& name, std::int64_t id, Json args) {
    // The version is read again before every setter, so the calls below keep working in any order
    // even when one of them raises it. The id and version go into this lambda's own copy of the
    // arguments.
    args["id"] = id;
    args["version"] = store.database().read(
        [&](Connection& db) { return current_version(db, records::card, id); });
    return put(name, std::move(args));
  };
  on_card("set_account_interest", 2,
          {{"rate", 21.5}, {"interestType", "simple"}, {"compoundFrequency", "daily"}});
  on_card("set_account_credit_monthly_payment", 2, {{"amount", 1500}});
  on_card("set_account_card_expiry", 2, {{"date", "2027-01-31"}});
  on_card("set_account_overdraft_limit", 2, {{"limit", 5000}});
  on_card("set_account_credit_terms", 2,
          {{"creditLimit", 50000}, {"minPaymentAmount", 500}, {"minPaymentDueDate", "2025-04-15"}});
  on_card("set_account_spending_limit", 2, {{"limit", 8000}});
  on_card("set_account_hidden", 2, {{"hidden", true}});
  on_card(
      "set_account_loyalty", 1,
      {{"program", "Clicks"}, {"points", 120}, {"expiry", "2025-12-31"}, {"conversionRate", 10}});
  // The description holds a comma, a line break and quotes, characters that a text format has to
  // escape and restore exactly.
  put("add_transaction", {{"date", "2025-03-02"},
                          {"description", "Coffee, cake\nand a \"tip\""},
                          {"amount", -30.55},
                          {"type", "expense"},
                          {"category", "Food"},
                          {"accountId", 1},
                          {"taxAmount", 3.99},
                          {"shippingAmount", 1},
                          {"originalCurrency", "USD"},
                          {"originalAmount", -1.65},
                          {"rate", 18.5},
                          {"store", "Spar"},
                          {"isAtm", false},
                          {"isFee", true},
                          {"quantity", 2},
                          {"lineNote", "Two"},
                          {"paymentMethod", "Card"},
                          {"pointsUsed", 5},
                          {"pointsEarned", 12}});
  put("create_transfer", {{"date", "2025-03-06"},
                          {"fromAccountId", 1},
                          {"toAccountId", 2},
                          {"amount", 12.5},
                          {"description", "Move"}});
  put("create_budget", {{"category", "Food"}, {"monthlyLimit", 2000}, {"accountId", 2}});
  // The budget just made is the first of its table and not yet changed, hence id 1 and version 1.
  put("set_budget_pinned", {{"id", 1}, {"version", 1}, {"pinned", true}});
  // The asset created further down points at this row through recurringId 1, so it has to come
  // first.
  put("create_recurring", {{"description", "Rent"},
                           {"amount", 9000},
                           {"type", "expense"},
                           {"category", "Housing"},
                           {"accountId", 2},
                           {"frequency", "monthly"},
                           {"nextDueDate", "2025-04-01"},
                           {"autoConfirm", false},
                           {"endDate", "2026-03-01"},
                           {"isBill", true},
                           {"provider", "City"}});
  // The income is text and the tax a number; both must come back with the type they were stored
  // with.
  put("save_tax_simulation", {{"label", "March"},
                              {"taxYear", "2025/2026"},
                              {"input", {{"income", "30000"}}},
                              {"result", {{"taxYear", "2025/2026"}, {"tax", 4321.5}}}});
  put("save_medical_aid_config", {{"taxYear", "2025/2026"},
                                  {"memberCount", 3},
                                  {"monthlyContribution", 4500.5},
                                  {"notes", "Plan"}});
  put("dismiss_alert", {{"key", "budget-over-1-2025-03"}});
  // The two goals cover both sides of the optional fields: the first has a date and an account,
  // the second has null for both and a manual amount instead.
  put("create_savings_goal", {{"name", "Car"},
                              {"targetAmount", 100000},
                              {"targetDate", "2027-06-30"},
                              {"accountId", 2},
                              {"priority", 1},
                              {"manualAmount", 0}});
  put("create_savings_goal", {{"name", "Trip"},
                              {"targetAmount", 20000},
                              {"targetDate", nullptr},
                              {"accountId", nullptr},
                              {"manualAmount", 2500}});
  put("set_goal_pinned", {{"id", 2}, {"version", 1}, {"pinned", true}});
  put("create_journal_entry", {{"date", "2025-03-02"},
                               {"title", "Plan"},
                               {"content", "Line one\nLine two"},
                               {"reminderAt", "2025-03-09T09:00:00"},
                               {"reminderEnabled", 1}});
  put("create_asset", {{"name", "Bike"},
                       {"category", "depreciating"},
                       {"assetType", "Vehicle"},
                       {"purchasePrice", 8999.99},
                       {"purchaseDate", "2024-01-10"},
                       {"currentValue", 7000},
                       {"accountId", 2},
                       {"notes", "Blue"},
                       {"year", 2023},
                       {"model", "Trek"},
                       {"mileage", 1200.5},
                       {"areaSqm", nullptr},
                       {"valueKnown", true},
                       {"remainingBalance", 2000},
                       {"monthlyPayment", 400},
                       {"recurringId", 1},
                       {"insuranceProvider", "Insurer"},
                       {"insurancePolicy", "P-1"},
                       {"insurancePremium", 99},
                       {"insuranceExpiry", "2025-12-01"},
                       {"nextMaintenance", "2025-06-01"},
                       {"maintenanceNote", "Chain"}});
  // The opposite of the asset above: zero amounts, an empty purchase date, nulls and an unknown
  // value, which the restore must accept as well.
  put("create_asset", {{"name", "Desk"},
                       {"category", "depreciating"},
                       {"assetType", "Furniture"},
                       {"purchasePrice", 0},
                       {"purchaseDate", ""},
                       {"currentValue", 0},
                       {"accountId", nullptr},
                       {"notes", nullptr},
                       {"year", nullptr},
                       {"model", nullptr},
                       {"mileage", nullptr},
                       {"areaSqm", nullptr},
                       {"valueKnown", false}});
  // Asset 1 is the bike, which must exist before this repair and the policy below refer to it.
  put("add_asset_repair", {{"assetId", 1},
                           {"date", "2025-02-01"},
                           {"description", "Chain"},
                           {"cost", 350},
                           {"shop", "Cycle Lab"}});
  put("create_insurance_policy", {{"name", "Bike cover"},
                                  {"provider", "Insurer"},
                                  {"policyNumber", "B-7"},
                                  {"policyType", "vehicle"},
                                  {"monthlyPremium", 99},
                                  {"annualPremium", 1188},
                                  {"coverageAmount", 9000},
                                  {"startDate", "2025-01-01"},
                                  {"expiryDate", "2026-01-01"},
                                  {"beneficiary", "Me"},
                                  {"notes", "Theft"},
                                  {"assetId", 1}});
  // Day 31 is the last day of the month a debit order can name, and many months do not have it.
  put("create_debit_order", {{"name", "Gym"},
                             {"accountId", 2},
                             {"amount", 300},
                             {"payee", "Virgin"},
                             {"dayOfMonth", 31},
                             {"category", "Health"},
                             {"notes", "Until December"}});
  put("mark_debit_order_debited", {{"id", 1}, {"version", 1}});
  put("create_windfall_preset",
      {{"name", "Bonus"},
       {"allocations",
        {{{"accountId", 1}, {"percent", 70}}, {{"accountId", 2}, {"percent", 30}}}}});
  put("add_tfsa_contribution",
      {{"date", "2025-03-10"}, {"amount", 3000}, {"description", "March"}, {"accountId", 2}});
  // One split is a percentage and the other a fixed amount, so both forms are stored.
  put("create_allocation_preset",
      {{"name", "Payday"},
       {"splits", {{{"accountId", 2}, {"percent", 50}}, {{"accountId", 1}, {"amount", 500}}}}});
  // The value is itself JSON kept as a string, and must come back as that same string, not as a
  // parsed list.
  put("set_setting", {{"key", "custom_stores"}, {"value", "[\"Spar\"]"}});

  const Json before = every_row(store);
  // An empty table would match itself at the end and prove nothing. A table added to BACKUP_TABLES
  // therefore needs a row written above, or this line fails and names it.
  for (const auto& [table, rows] : before.items()) EXPECT_FALSE(rows.empty()) << table;
  // SQLite keeps its write-ahead log beside the database, under the same name with "-wal" added.
  const auto wal = dir.path() / "ploverbook.db-wal";
  dialogs.push(DialogQueue::Kind::save, (dir.path() / "every").string());
  // ASSERT stops the test here on failure, since the reset and the restore below make no sense
  // without this file.
  ASSERT_EQ(call("export_full_backup"), true);
  dialogs.push(DialogQueue::Kind::message, "Yes");
  ASSERT_EQ(call("reset_all_data"), true);
  // file_size throws when the file is missing, so the log must still exist and hold no bytes.
  EXPECT_EQ(fs::file_size(wal), 0u);
  // With the accounts gone, the rows compared below must come from the backup and not from a reset
  // that left them in place.
  EXPECT_EQ(cards(), 0);
  dialogs.push(DialogQueue::Kind::message, "Yes");
  dialogs.push(DialogQueue::Kind::open, (dir.path() / "every.quor").string());
  ASSERT_EQ(call("restore_backup"), true);
  EXPECT_EQ(fs::file_size(wal), 0u);
  // Compares the tables in full, so a lost column, a changed id or a null turned into an empty
  // text would fail here.
  EXPECT_EQ(every_row(store), before);
}

}  // namespace
}  // namespace quor
