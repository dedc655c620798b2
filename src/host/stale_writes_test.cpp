/*
 * Runs a table of editing commands against a temporary database, each with a record version that
 * has just gone out of date. The fixture opens the store, registers the command sets and seeds the
 * rows once, and the single test then walks its table over that shared database. For each case it
 * reads the record's version, moves the version on, takes a snapshot of the rows, and runs the
 * command with the older version. The case passes when the error text is the one its record kind
 * gives for a changed record and the rows equal the snapshot. As a refused command leaves its
 * record in place, later cases can use the same record without seeding it again.
 */
#include "host/application_sets.h"

#include "core/assets/assets_page_commands.h"
#include "core/backup/backup_tables.h"
#include "core/debts/debts_commands.h"
#include "core/goals/goals_page_commands.h"
#include "core/journal/journal_page_commands.h"
#include "core/medical/medical_page_commands.h"
#include "core/rates/rates_auto_refresh.h"
#include "core/rates/rates_client.h"
#include "core/rates/rates_service.h"
#include "core/sqlite/json_values.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"
#include "core/testing/temp_dir.h"
#include "core/tfsa/tfsa_page_commands.h"
#include "core/tools/tools_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quor {
namespace {

// One record of every kind, each with the id its kind's cases name: 1, or 2 where a second card
// is needed to move money between.
const char* const kRecords =
    "INSERT INTO accounts (id, name, type) VALUES (2, 'Savings B', 'savings');"
    "INSERT INTO transactions (id, date, description, amount, type, account_id)"
    " VALUES (1, '2026-04-10', 'Bread', -35, 'expense', 1),"
    " (2, '2026-04-11', 'Salary', 5000, 'income', 1);"
    "INSERT INTO transactions (id, date, description, amount, type, account_id, transfer_pair_id)"
    " VALUES (3, '2026-04-12', 'Transfer', -100, 'transfer', 1, 'pair-1'),"
    " (4, '2026-04-12', 'Transfer', 100, 'transfer', 2, 'pair-1');"
    "INSERT INTO budgets (id, category, monthly_limit) VALUES (1, 'Food', 500);"
    "INSERT INTO recurring_transactions (id, description, amount, type, account_id, frequency,"
    " next_due_date, is_bill) VALUES (1, 'Power', 200, 'expense', 1, 'monthly', '2026-04-06', 1);"
    "INSERT INTO tax_simulations (id, label, tax_year, input_json, result_json)"
    " VALUES (1, 'Salary', '2026/2027', '{}', '{}');"
    "INSERT INTO medical_aid_config (id, tax_year, member_count, monthly_contribution)"
    " VALUES (1, '2026/2027', 2, 3000);"
    "INSERT INTO savings_goals (id, name, target_amount) VALUES (1, 'Car', 10000);"
    "INSERT INTO journal_entries (id, date, title, content) VALUES (1, '2026-04-10', 'Day', "
    "'Text');"
    "INSERT INTO assets (id, name, purchase_date) VALUES (1, 'Bike', '');"
    "INSERT INTO asset_value_history (id, asset_id, value, recorded_date)"
    " VALUES (1, 1, 900, '2026-04-01');"
    "INSERT INTO asset_repairs (id, asset_id, date, description) VALUES (1, 1, '2026-04-02', "
    "'Tyres');"
    "INSERT INTO insurance_policies (id, name, provider) VALUES (1, 'Cover', 'Insurer');"
    "INSERT INTO debit_orders (id, name, account_id, amount, day_of_month, next_debit)"
    " VALUES (1, 'Gym', 1, 300, 5, '2026-04-05');"
    "INSERT INTO windfall_presets (id, name, allocations)"
    " VALUES (1, 'Bonus', '[{\"accountId\":2,\"percent\":100}]');"
    "INSERT INTO tfsa_contributions (id, date, amount) VALUES (1, '2026-04-03', 100);"
    "INSERT INTO allocation_presets (id, name, splits)"
    " VALUES (1, 'AP', '[{\"accountId\":2,\"percent\":50}]');"
    "INSERT INTO documents (id, transaction_id, filename, original_name, mime_type, file_path)"
    " VALUES (1, 1, 'a.pdf', 'a.pdf', 'application/pdf', 'a.pdf');";

// Holds the database and commands for the test, and turns the outcome of a command into plain
// text, so that a refusal, an accepted write and an unknown command can all be compared with one
// expected string.
class StaleWrites : public ::testing::Test {
 protected:
  // The store gets its path from a function that reads dir_, and the rates objects are built from
  // the store, so this list follows the order in which the members are declared. The rates service
  // is given a loopback URL, so a request through it would stay on this machine.
  StaleWrites()
      : store_([&] { return dir_.path() / "ploverbook.db"; }),
        rates_(store_, finance::RatesService("http://127.0.0.1:9")),
        refresh_(rates_, store_) {
    // A case can only run a command whose set is added here. If a set is left out, refusal_of
    // answers "no command ..." for its cases and they fail on the text comparison.
    registry_.add(data_commands(store_));
    registry_.add(finance_commands(store_, rates_, refresh_));
    registry_.add(dashboard_commands(store_));
    registry_.add(tfsa_commands(store_));
    registry_.add(medical_commands(store_));
    registry_.add(tools_commands(store_, rates_));
    registry_.add(debts_commands(store_));
    registry_.add(goals_commands(store_));
    registry_.add(assets_commands(store_));
    registry_.add(journal_page_commands(store_));
    // Seeding goes through one write on the store's own database. The script inserts card 2 but no
    // card 1, although many of its rows name account 1, so it relies on a fresh store already
    // holding that card.
    store_.database().write([](Connection& db) { db.exec(kRecords); });
  }

  // Asks the store for the version at the moment of the call, so the result is out of date as soon
  // as the record is changed again. Callers must read it before change_elsewhere to get the
  // version an older page would hold.
  std::int64_t version_of(const RecordKind& kind, std::int64_t id) {
    return store_.database().read([&](Connection& db) { return current_version(db, kind, id); });
  }

  // Another window's change to the record: its version moves on, nothing else.
  void change_elsewhere(const RecordKind& kind, std::int64_t id) {
    // Nothing here names a version, so the move must follow from the UPDATE itself, which writes
    // the id back unchanged. The table name is joined into the text because SQL cannot bind a
    // table name, while the id is bound. An id without a row would update nothing, and the version
    // sent afterwards would not be an older one.
    store_.database().write([&](Connection& db) {
      execute(db, "UPDATE " + std::string(kind.table) + " SET id = id WHERE id = ?", {id});
    });
  }

  // Builds an object from table name to its rows, for comparing the state before and after a
  // command. Both reads happen inside one read call, and ordering by rowid gives the same rows in
  // the same order each time, so a difference means the data changed and not the order SQLite
  // returned it in.
  Json every_row() {
    return store_.database().read([](Connection& db) {
      Json rows = Json::object();
      // A new table has to be in this list, or be added by hand as documents is below, before a
      // stray write to it can show up in the comparison.
      for (std::string_view table : BACKUP_TABLES)
        rows[std::string(table)] =
            select_records(db, "SELECT * FROM " + std::string(table) + " ORDER BY rowid");
      rows["documents"] = select_records(db, "SELECT * FROM documents ORDER BY rowid");
      return rows;
    });
  }

  // "set|command" run with `args`; the refusal's text, or "no refusal".
  std::string refusal_of(const std::string& command, const Json& args) {
    // Splits at the first bar: "data|delete_budget" gives the set "data" and the command
    // "delete_budget". Without a bar, find returns npos, and since npos + 1 wraps to 0 both parts
    // become the whole string.
    const std::string set = command.substr(0, command.find('|'));
    const Command* found = registry_.find(set, command.substr(command.find('|') + 1));
    // A misspelt command comes back as text that matches no expected refusal, so the case fails
    // with the name in its message instead of dereferencing null.
    if (found == nullptr) return "no command " + command;
    try {
      // The command is run straight from the registry, without going through a dispatcher. Its
      // answer is dropped, as only whether it throws matters here.
      found->run(Invocation{Args("plugin:" + command, args), {}, {}});
    } catch (const std::exception& e) {
      // The text is copied into the returned string before the exception is destroyed. Something
      // thrown that is not a std::exception would pass through to the test framework.
      return e.what();
    }
    return "no refusal";
  }

  // Members are destroyed in reverse order, so the registry goes first, then the rates objects,
  // then the store, and the directory holding the database file goes last. Moving dir_ below
  // store_ would let the store outlive its directory.
  testing::TempDir dir_;
  DataStore store_;
  finance::RatesClient rates_;
  finance::RatesAutoRefresh refresh_;
  CommandRegistry registry_;
};

// The arguments with each "shown" replaced by `version`, the version the page showed.
Json with_version(const Json& args, std::int64_t version) {
  // Matches only a JSON string equal to "shown"; numbers, objects and other strings compare
  // unequal. Object keys are never replaced, because the loop below visits values only.
  if (args == "shown") return version;
  // Works on a copy, so the table's own arguments keep their marker.
  Json out = args;
  // The guard ends the recursion: iterating a JSON number or string yields that same value once,
  // so without it the function would call itself for ever. Lists and objects are followed to any
  // depth, so with version 4 {"rows": [{"id": 1, "version": "shown"}]} becomes {"rows": [{"id": 1,
  // "version": 4}]}.
  if (out.is_structured())
    for (auto& item : out) item = with_version(item, version);
  return out;
}

// Every command that edits, posts, applies or deletes a record, sent with the version its page
// showed after another window changed that record: refused as changed, and nothing is written.
TEST_F(StaleWrites, EveryWriteFromAnOlderStateIsRefusedAndChangesNothing) {
  // One command together with the record whose version is made old for it. The kind and id here
  // must name the same record as the marked version in the arguments, or the command would be sent
  // a version belonging to another record.
  struct Case {
    std::string command;  // "set|command"
    // Held by reference, so the kind has to outlive the table. It supplies the table to update,
    // the way to look up the version, and the expected refusal text.
    const RecordKind& kind;
    std::int64_t id;
    Json args;  // "shown" marks the version the page sends
  };
  const Json card_one = {{"id", 1}, {"version", "shown"}};
  // Adds the id and marked version of card 1 to the given fields, so {"limit": 500} becomes
  // {"limit": 500, "id": 1, "version": "shown"}. On a clash the values from card_one win.
  auto on_card = [&](Json fields) {
    fields.update(card_one);
    return fields;
  };
  const Json row_one = {{"id", 1}, {"version", "shown"}};
  // Row 3 is one of the two rows sharing the transfer pair 'pair-1'. Only this row is changed
  // elsewhere in the transfer cases; its partner, row 4, keeps its version.
  const Json leg = {{"id", 3}, {"version", "shown"}};
  // Repeats the values transaction 1 was seeded with, so update_transaction has to refuse on the
  // version even though the fields match what is stored.
  const Json bread = {{"date", "2026-04-10"},
                      {"description", "Bread"},
                      {"amount", -35},
                      {"type", "expense"},
                      {"accountId", 1}};
  // Merges the other way round from on_card: here the added fields would win on a clash. They must
  // therefore carry no id or version of their own, or the marker would be lost.
  auto shown_with = [](Json shown, const Json& fields) {
    shown.update(fields);
    return shown;
  };
  // The whole table is built before the first case runs, so the income version in the
  // apply_allocation case is read here. It stays current because no case changes transaction 2,
  // which leaves the preset as the only outdated record in that call. Several commands take
  // amounts as text ("2000") where a sibling takes a number (2000), and the cases send each in its
  // own form.
  const std::vector<Case> cases = {
      // distribution and presets
      {"data|delete_windfall_preset",
       records::windfall_preset,
       1,
       {{"id", 1}, {"version", "shown"}}},
      {"data|delete_allocation_preset",
       records::allocation_preset,
       1,
       {{"id", 1}, {"version", "shown"}}},
      {"data|update_allocation_preset",
       records::allocation_preset,
       1,
       {{"id", 1},
        {"version", "shown"},
        {"name", "AP"},
        {"splits", {{{"accountId", 2}, {"percent", 100}}}}}},
      {"data|save_allocation_preset",
       records::allocation_preset,
       1,
       {{"id", 1},
        {"version", "shown"},
        {"name", "AP"},
        {"splits", {{{"accountId", 2}, {"mode", "percent"}, {"value", "100"}}}}}},
      {"data|apply_allocation",
       records::allocation_preset,
       1,
       {{"presetId", 1},
        {"presetVersion", "shown"},
        {"cardIds", {2}},
        {"sourceAccountId", 1},
        {"amount", 5000},
        {"date", "2026-04-11"},
        {"incomeId", 2},
        {"incomeVersion", version_of(records::transaction, 2)}}},
      // recurring, debit orders, budgets
      {"data|confirm_recurring_now", records::recurring, 1, {{"id", 1}, {"version", "shown"}}},
      {"data|skip_recurring", records::recurring, 1, {{"id", 1}, {"version", "shown"}}},
      {"data|set_recurring_active",
       records::recurring,
       1,
       {{"id", 1}, {"version", "shown"}, {"active", false}}},
      {"data|update_recurring",
       records::recurring,
       1,
       {{"id", 1},
        {"version", "shown"},
        {"description", "Power"},
        {"amount", 2000},
        {"type", "expense"},
        {"accountId", 2},
        {"frequency", "monthly"}}},
      {"data|save_recurring_edit",
       records::recurring,
       1,
       {{"id", 1},
        {"version", "shown"},
        {"description", "Power"},
        {"amount", "2000"},
        {"type", "expense"},
        {"accountId", 2},
        {"frequency", "monthly"}}},
      {"data|delete_recurring", records::recurring, 1, {{"id", 1}, {"version", "shown"}}},
      {"data|mark_debit_order_debited", records::debit_order, 1, {{"id", 1}, {"version", "shown"}}},
      {"data|update_debit_order",
       records::debit_order,
       1,
       {{"id", 1},
        {"version", "shown"},
        {"name", "Gym"},
        {"accountId", 2},
        {"amount", 3000},
        {"dayOfMonth", 5},
        {"isActive", true}}},
      {"data|save_debit_order",
       records::debit_order,
       1,
       {{"id", 1},
        {"version", "shown"},
        {"name", "Gym"},
        {"accountId", 2},
        {"amount", "3000"},
        {"dayOfMonth", "5"},
        {"isActive", true}}},
      {"data|delete_debit_order", records::debit_order, 1, {{"id", 1}, {"version", "shown"}}},
      {"data|update_budget_limit",
       records::budget,
       1,
       {{"id", 1}, {"version", "shown"}, {"monthlyLimit", 800}}},
      {"data|set_budget_pinned",
       records::budget,
       1,
       {{"id", 1}, {"version", "shown"}, {"pinned", true}}},
      {"data|save_budget",
       records::budget,
       1,
       {{"id", 1}, {"version", "shown"}, {"category", "Food"}, {"monthlyLimit", "800"}}},
      {"data|delete_budget", records::budget, 1, {{"id", 1}, {"version", "shown"}}},
      // assets, policies, goals, journal, tfsa, medical, tax
      {"data|update_asset",
       records::asset,
       1,
       {{"id", 1},
        {"version", "shown"},
        {"name", "Bike"},
        {"category", "depreciating"},
        {"assetType", "Vehicle"},
        {"purchasePrice", 10},
        {"purchaseDate", ""},
        {"currentValue", 10}}},
      {"data|set_asset_current_value",
       records::asset,
       1,
       {{"id", 1}, {"version", "shown"}, {"value", 5}}},
      {"data|delete_asset", records::asset, 1, {{"id", 1}, {"version", "shown"}}},
      {"assets|save_asset",
       records::asset,
       1,
       {{"id", 1},
        {"version", "shown"},
        {"name", "Bike"},
        {"purchasePrice", "10"},
        {"currentValue", "10"},
        {"purchaseDate", ""}}},
      {"assets|update_asset_value",
       records::asset,
       1,
       {{"id", 1}, {"version", "shown"}, {"value", "5"}}},
      {"data|delete_asset_repair", records::repair, 1, {{"id", 1}, {"version", "shown"}}},
      {"data|update_insurance_policy",
       records::policy,
       1,
       {{"id", 1}, {"version", "shown"}, {"name", "Cover"}, {"provider", "Insurer"}}},
      {"data|delete_insurance_policy", records::policy, 1, {{"id", 1}, {"version", "shown"}}},
      {"assets|save_policy",
       records::policy,
       1,
       {{"id", 1}, {"version", "shown"}, {"name", "Cover"}, {"provider", "Insurer"}}},
      {"data|update_savings_goal",
       records::goal,
       1,
       {{"id", 1},
        {"version", "shown"},
        {"name", "Car"},
        {"targetAmount", 5},
        {"targetDate", nullptr},
        {"accountId", nullptr}}},
      {"data|set_goal_manual_amount",
       records::goal,
       1,
       {{"id", 1}, {"version", "shown"}, {"amount", 5}}},
      {"data|set_goal_pinned",
       records::goal,
       1,
       {{"id", 1}, {"version", "shown"}, {"pinned", true}}},
      {"data|reorder_savings_goals",
       records::goal,
       1,
       {{"goals", {{{"id", 1}, {"version", "shown"}}}}}},
      {"data|delete_savings_goal", records::goal, 1, {{"id", 1}, {"version", "shown"}}},
      {"goals|save_goal",
       records::goal,
       1,
       {{"id", 1}, {"version", "shown"}, {"name", "Car"}, {"targetAmount", "5"}}},
      {"goals|save_goal_progress",
       records::goal,
       1,
       {{"id", 1}, {"version", "shown"}, {"amount", "5"}}},
      {"goals|move_goal", records::goal, 1, {{"id", 1}, {"version", "shown"}, {"toId", 1}}},
      {"data|update_journal_entry",
       records::journal_entry,
       1,
       {{"id", 1},
        {"version", "shown"},
        {"date", "2026-04-11"},
        {"title", "Day"},
        {"content", "New"}}},
      {"data|delete_journal_entry", records::journal_entry, 1, {{"id", 1}, {"version", "shown"}}},
      {"journal|save_journal_entry",
       records::journal_entry,
       1,
       {{"id", 1},
        {"version", "shown"},
        {"date", "2026-04-11"},
        {"title", "Day"},
        {"content", "New"}}},
      {"data|delete_tfsa_contribution",
       records::tfsa_contribution,
       1,
       {{"id", 1}, {"version", "shown"}}},
      {"data|delete_all_tfsa_contributions",
       records::tfsa_contribution,
       1,
       {{"contributions", {{{"id", 1}, {"version", "shown"}}}}}},
      {"data|save_medical_aid_config",
       records::medical_aid,
       1,
       {{"taxYear", "2026/2027"},
        {"id", 1},
        {"version", "shown"},
        {"memberCount", 3},
        {"monthlyContribution", 10}}},
      {"data|delete_medical_aid_config",
       records::medical_aid,
       1,
       {{"taxYear", "2026/2027"}, {"id", 1}, {"version", "shown"}}},
      {"medical|save_medical_aid",
       records::medical_aid,
       1,
       {{"taxYear", "2026/2027"}, {"id", 1}, {"version", "shown"}, {"members", 3}}},
      {"data|delete_tax_simulation", records::tax_simulation, 1, {{"id", 1}, {"version", "shown"}}},
      // ledger, register, cards, attachments
      {"data|update_account", records::card, 1,
       on_card({{"name", "Cheque A"}, {"type", "checking"}, {"color", "#123456"}})},
      {"data|set_account_purpose", records::card, 1, on_card({{"purpose", "Rainy days"}})},
      {"data|set_account_color", records::card, 1, on_card({{"color", "#654321"}})},
      {"data|set_account_interest", records::card, 1,
       on_card({{"rate", 5}, {"interestType", "simple"}, {"compoundFrequency", "monthly"}})},
      {"data|set_account_credit_monthly_payment", records::card, 1, on_card({{"amount", 100}})},
      {"data|set_account_card_expiry", records::card, 1, on_card({{"date", "2027-01-31"}})},
      {"data|set_account_overdraft_limit", records::card, 1, on_card({{"limit", 500}})},
      {"data|set_account_credit_terms", records::card, 1,
       on_card({{"creditLimit", 1000}, {"minPaymentAmount", 50}, {"minPaymentDueDate", nullptr}})},
      {"data|set_account_spending_limit", records::card, 1, on_card({{"limit", 300}})},
      {"data|set_account_hidden", records::card, 1, on_card({{"hidden", true}})},
      {"data|set_account_loyalty", records::card, 1,
       on_card(
           {{"program", "Clicks"}, {"points", 10}, {"expiry", nullptr}, {"conversionRate", 100}})},
      {"data|delete_account_cascade", records::card, 1, card_one},
      {"data|save_overdraft_limit", records::card, 1, on_card({{"limit", "500"}})},
      {"data|save_credit_settings", records::card, 1,
       on_card({{"creditLimit", "1000"}, {"spendingLimit", "300"}})},
      {"data|save_interest_rate", records::card, 1,
       on_card({{"rate", "7.5"}, {"interestType", "compound"}, {"compoundFrequency", "monthly"}})},
      {"data|save_monthly_payment", records::card, 1, on_card({{"amount", "900"}})},
      {"data|save_loyalty_info", records::card, 1,
       on_card({{"program", "Clicks"}, {"points", "10"}, {"expiry", ""}, {"conversionRate", ""}})},
      {"data|update_transaction", records::transaction, 1, shown_with(row_one, bread)},
      {"finance|save_transaction_entry", records::transaction, 1,
       shown_with(row_one, {{"type", "expense"},
                            {"description", "Bread"},
                            {"date", "2026-04-10"},
                            {"amount", "35"},
                            {"accountId", 1},
                            {"form", "register"}})},
      {"data|delete_transaction", records::transaction, 1, row_one},
      {"data|delete_transactions", records::transaction, 1, {{"rows", {row_one}}}},
      {"data|delete_selected_in_filter",
       records::transaction,
       1,
       {{"filter", Json::object()}, {"rows", {row_one}}}},
      {"data|update_transfer", records::transaction, 3,
       shown_with(
           leg,
           {{"date", "2026-04-12"}, {"fromAccountId", 1}, {"toAccountId", 2}, {"amount", 50}})},
      {"data|delete_transfer_pair", records::transaction, 3, leg},
      {"data|delete_document", records::document, 1, row_one},
      {"data|remove_document", records::document, 1, row_one},
  };
  // Cases share one database and depend on earlier refusals: delete_allocation_preset runs before
  // update_allocation_preset on the same preset, so a delete that went through would upset the
  // cases after it too.
  for (const Case& c : cases) {
    // Must come before the change on the next line. Read afterwards, it would be the current
    // version, and the command would have no reason to refuse.
    const std::int64_t shown = version_of(c.kind, c.id);
    change_elsewhere(c.kind, c.id);
    // Taken after the other window's change, so that whatever this change left in the rows is part
    // of the expected state and only the command's own writes can make a difference.
    const Json before = every_row();
    // Comparing the exact text means a refusal for another reason, such as a missing argument,
    // fails the case as well. EXPECT lets the remaining cases run after a failure, and the command
    // name tells which one it was.
    EXPECT_EQ(refusal_of(c.command, with_version(c.args, shown)), c.kind.changed) << c.command;
    // Checked separately from the text because a command could throw the right refusal after part
    // of its work had already been written.
    EXPECT_EQ(every_row(), before) << c.command;
  }
}

}  // namespace
}  // namespace quor
