/*
 * Checks the command sets from the outside, by looking commands up or running them against
 * throwaway stores. One test compares the granted names with the registry; the others drive the
 * set "data" through tables of cases, each pairing a command and its arguments with a bad value or
 * the refusal expected. The later tests call through `run` and `refusal_of` and take a picture of
 * the tables with `every_row` before and after, to show that a refused write changed nothing.
 * Every test has a fresh store of its own, so the ids of the records it creates are predictable.
 */
#include "host/application_sets.h"

#include "config/application_record.h"
#include "core/backup/backup_tables.h"
#include "core/debts/debts_commands.h"
#include "core/goals/goals_page_commands.h"
#include "core/medical/medical_page_commands.h"
#include "core/rates/rates_auto_refresh.h"
#include "core/rates/rates_client.h"
#include "core/rates/rates_service.h"
#include "core/sqlite/json_values.h"
#include "core/store/record_versions.h"
#include "core/testing/temp_dir.h"
#include "core/tfsa/tfsa_page_commands.h"
#include "core/tools/tools_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quor {
namespace {

// Every command of the store, the finance library, the tools and the pages' own sets that the
// pages are granted is registered by some area, so moving an operation between areas cannot
// lose it.
TEST(ApplicationSets, EveryGrantedStoreFinanceAndPageCommandExists) {
  testing::TempDir dir;
  DataStore store([&] { return dir.path() / "ploverbook.db"; });
  // The commands are only looked up here and not run, so the client needs no working service
  // behind it.
  finance::RatesClient rates(store, finance::RatesService("http://127.0.0.1:9"));
  finance::RatesAutoRefresh refresh(rates, store);
  CommandRegistry registry;
  registry.add(data_commands(store));
  registry.add(finance_commands(store, rates, refresh));
  registry.add(tfsa_commands(store));
  registry.add(medical_commands(store));
  registry.add(tools_commands(store, rates));
  registry.add(debts_commands(store));
  registry.add(goals_commands(store));
  int checked = 0;
  for (const std::string& granted : config::granted_commands()) {
    // A granted name is split at its colon and its bar: "plugin:data|add_transaction" gives the
    // set "data" and the command "add_transaction". A name without a colon is kept whole, because
    // find then gives npos, and npos + 1 is 0.
    const std::string name = granted.substr(granted.find(':') + 1);
    const std::string set = name.substr(0, name.find('|'));
    // Grants for sets that are not registered above, such as "app", are passed over. A set added
    // to the registry must be named here too, or its commands go unchecked.
    if (set != "data" && set != "finance" && set != "tools" && set != "tfsa" && set != "medical" &&
        set != "debts" && set != "goals")
      continue;
    EXPECT_NE(registry.find(set, name.substr(name.find('|') + 1)), nullptr) << granted;
    ++checked;
  }
  // Guards against a test that checks nothing: if the form of the granted names changed and the
  // filter let none through, the loop alone would still succeed.
  EXPECT_GT(checked, 100);
}

// A write to a record another window deleted (id 999 here: nothing has it) changed nothing and
// says so, in the program's words; so does a write that refers to a card that is gone.
TEST(ApplicationSets, AWriteToARecordThatIsGoneIsRefused) {
  testing::TempDir dir;
  DataStore store([&] { return dir.path() / "ploverbook.db"; });
  CommandSet data = data_commands(store);
  const Json gone = {{"id", 999}, {"version", 1}};
  // Works on a copy of `gone`, so the keys added for one case do not reach the next.
  auto with = [&](Json extra) {
    Json args = gone;
    args.update(extra);
    return args;
  };
  // This one describes a new transaction, so it has no id or version of its own; what is missing
  // is the card it names.
  const Json expense = {{"date", "2026-04-13"},
                        {"description", "Bread"},
                        {"amount", -20},
                        {"type", "expense"},
                        {"accountId", 999}};
  const std::string card = "This card no longer exists.";
  struct Case {
    const char* command;
    Json args;
    std::string refusal;
  };
  // Most refusals are spelled out, so a change of wording has to be made here as well; the two for
  // transactions come from the constant in the record versions. The cases with empty `rows` expect
  // the refusal about the card, which shows that the card is checked even when there is nothing to
  // share out.
  const Case cases[] = {
      {"confirm_recurring_now", gone, "This recurring item no longer exists."},
      {"skip_recurring", gone, "This recurring item no longer exists."},
      {"set_recurring_active", with({{"active", true}}), "This recurring item no longer exists."},
      {"delete_recurring", gone, "This recurring item no longer exists."},
      {"mark_debit_order_debited", gone, "This debit order no longer exists."},
      {"delete_debit_order", gone, "This debit order no longer exists."},
      {"save_overdraft_limit", with({{"limit", "500"}}), card},
      {"delete_account_cascade", gone, card},
      {"add_transaction", expense, card},
      {"create_transfer",
       {{"date", "2026-04-13"}, {"fromAccountId", 1}, {"toAccountId", 999}, {"amount", 5}},
       card},
      {"add_tfsa_contribution",
       {{"date", "2026-04-13"}, {"amount", 100}, {"accountId", 999}},
       card},
      {"delete_transaction", gone, records::transaction.gone},
      {"delete_transfer_pair", gone, records::transaction.gone},
      {"update_budget_limit", with({{"monthlyLimit", 100}}), "This budget no longer exists."},
      {"set_budget_pinned", with({{"pinned", true}}), "This budget no longer exists."},
      {"delete_budget", gone, "This budget no longer exists."},
      {"set_goal_manual_amount", with({{"amount", 10}}), "This goal no longer exists."},
      {"set_goal_pinned", with({{"pinned", true}}), "This goal no longer exists."},
      {"delete_savings_goal", gone, "This goal no longer exists."},
      {"set_asset_current_value", with({{"value", 10}}), "This asset no longer exists."},
      {"add_asset_repair",
       {{"assetId", 999}, {"date", "2026-04-13"}, {"description", "Tyres"}, {"cost", 10}},
       "This asset no longer exists."},
      {"delete_asset", gone, "This asset no longer exists."},
      {"delete_asset_repair", gone, "This repair no longer exists."},
      {"delete_insurance_policy", gone, "This policy no longer exists."},
      {"delete_journal_entry", gone, "This entry no longer exists."},
      {"delete_tfsa_contribution", gone, "This contribution no longer exists."},
      {"delete_tax_simulation", gone, "This saved calculation no longer exists."},
      {"delete_windfall_preset", with({{"version", 1}}), "This preset no longer exists."},
      {"delete_allocation_preset", with({{"version", 1}}), "This preset no longer exists."},
      {"distribute_funds",
       {{"sourceAccountId", 999}, {"rows", Json::array()}, {"balance", 5}},
       card},
      {"allocate_windfall",
       {{"landedAccountId", 999}, {"amount", "5"}, {"rows", Json::array()}},
       card},
      {"delete_document", gone, "This attachment no longer exists."},
      {"delete_medical_aid_config", with({{"taxYear", "2031"}}),
       "This tax year's medical aid details no longer exist."},
  };
  for (const Case& c : cases) {
    const Command* command = data.find(c.command);
    // An ASSERT rather than an EXPECT, because the pointer is followed just below: a misspelt
    // command ends the test here with its name.
    ASSERT_NE(command, nullptr) << c.command;
    // This text stays when the command throws nothing, so a write that wrongly succeeds fails the
    // comparison below.
    std::string refusal = "no refusal";
    try {
      command->run(Invocation{Args(std::string("plugin:data|") + c.command, c.args), {}, {}});
    } catch (const std::exception& e) {
      refusal = e.what();
    }
    EXPECT_EQ(refusal, c.refusal) << c.command;
  }
}

// Builds the invocation's name from the set's own name, so it serves any set whose commands answer
// JSON. An unknown command throws, and within `refusal_of` that gives the text "no command" and
// the name, so a misspelling does not pass for the expected refusal.
Json run(CommandSet& set, const std::string& name, Json args) {
  const Command* command = set.find(name);
  if (command == nullptr) throw std::logic_error("no command " + name);
  return std::get<Json>(
      command->run(Invocation{Args("plugin:" + set.name() + "|" + name, std::move(args)), {}, {}}));
}

std::string refusal_of(CommandSet& set, const std::string& name, Json args) {
  try {
    run(set, name, std::move(args));
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no refusal";
}

// Maps each table's name to its rows, as a value that two calls can be compared by. The order by
// rowid is needed for that: without it SQLite promises no order, and equal tables could compare as
// different. A table's name cannot be bound as a parameter, so it is joined into the SQL text.
Json every_row(DataStore& store) {
  return store.database().read([](Connection& db) {
    Json rows = Json::object();
    for (std::string_view table : BACKUP_TABLES)
      rows[std::string(table)] =
          select_records(db, "SELECT * FROM " + std::string(table) + " ORDER BY rowid");
    // Added by hand beside the list of backup tables, so that attachments are compared as well.
    rows["documents"] = select_records(db, "SELECT * FROM documents ORDER BY rowid");
    return rows;
  });
}

// Every command reads an id the one way: a whole number from 1 to 2^53 - 1. A fraction is never
// cut to the id below it (delete_transactions with 2.5 deleted transaction 2), a text, a flag
// or an id no row can have is refused in the program's words, and nothing changes.
TEST(ApplicationSets, EveryCommandReadsItsIdsOneWay) {
  testing::TempDir dir;
  DataStore store([&] { return dir.path() / "ploverbook.db"; });
  CommandSet data = data_commands(store);
  // These rows give a wrongly read id something to hit: were 2.5 cut to 2, a delete would remove
  // the second row and the comparison at the end would show it.
  for (int i = 0; i < 3; ++i)
    run(data, "add_transaction",
        {{"date", "2026-04-13"}, {"description", "Tea"}, {"amount", -2}, {"type", "expense"}});
  const Json before = every_row(store);
  // Each command with its arguments; "?" marks where the id goes.
  struct Case {
    const char* command;
    Json args;
  };
  const Json expense = {{"date", "2026-04-13"},
                        {"description", "Bread"},
                        {"amount", -20},
                        {"type", "expense"},
                        {"accountId", "?"}};
  // The "?" stands at every depth an id is read from: at the top, as an item of a list, and in
  // objects inside a list. The first case puts the existing row 1 ahead of the bad id, so a
  // command that deleted as it went, before reading all the ids, would lose that row and be found
  // out.
  const Case cases[] = {
      {"delete_transactions",
       {{"rows", {{{"id", 1}, {"version", 1}}, {{"id", "?"}, {"version", 1}}}}}},
      {"delete_transaction", {{"id", "?"}, {"version", 1}}},
      {"update_transaction",
       {{"id", "?"},
        {"version", 1},
        {"date", "2026-04-13"},
        {"description", "Tea"},
        {"amount", -2},
        {"type", "expense"}}},
      {"add_transaction", expense},
      {"create_transfer",
       {{"date", "2026-04-13"}, {"fromAccountId", 1}, {"toAccountId", "?"}, {"amount", 5}}},
      {"set_account_hidden", {{"id", "?"}, {"version", 1}, {"hidden", true}}},
      {"delete_account_cascade", {{"id", "?"}, {"version", 1}}},
      {"create_budget", {{"category", "Food"}, {"monthlyLimit", 10}, {"accountId", "?"}}},
      {"reorder_budgets", {{"ids", {"?"}}}},
      {"create_savings_goal", {{"name", "Car"}, {"targetAmount", 10}, {"accountId", "?"}}},
      {"set_goal_pinned", {{"id", "?"}, {"pinned", true}}},
      {"create_recurring",
       {{"description", "Rent"},
        {"amount", 10},
        {"type", "expense"},
        {"accountId", "?"},
        {"frequency", "monthly"},
        {"nextDueDate", "2026-05-01"}}},
      {"create_debit_order",
       {{"name", "Gym"}, {"accountId", "?"}, {"amount", 10}, {"dayOfMonth", 1}}},
      {"create_asset",
       {{"name", "Bike"},
        {"category", "depreciating"},
        {"assetType", "Vehicle"},
        {"purchasePrice", 10},
        {"purchaseDate", ""},
        {"currentValue", 10},
        {"recurringId", "?"}}},
      {"add_asset_repair",
       {{"assetId", "?"}, {"date", "2026-04-13"}, {"description", "Tyres"}, {"cost", 10}}},
      {"create_insurance_policy", {{"name", "Cover"}, {"provider", "Insurer"}, {"assetId", "?"}}},
      {"add_tfsa_contribution", {{"date", "2026-04-13"}, {"amount", 10}, {"accountId", "?"}}},
      {"create_windfall_preset",
       {{"name", "Bonus"}, {"allocations", {{{"accountId", "?"}, {"percent", 100}}}}}},
      {"create_allocation_preset",
       {{"name", "Pay"}, {"splits", {{{"accountId", "?"}, {"percent", 100}}}}}},
      {"update_allocation_preset",
       {{"id", "?"},
        {"version", 1},
        {"name", "Pay"},
        {"splits", {{{"accountId", 1}, {"percent", 100}}}}}},
      {"add_document",
       {{"transactionId", "?"},
        {"filename", "a.pdf"},
        {"originalName", "a.pdf"},
        {"mimeType", "application/pdf"},
        {"filePath", "/tmp/a.pdf"}}},
  };
  // The arguments with `id` in place of "?".
  std::function<Json(const Json&, const Json&)> place = [&](const Json& args, const Json& id) {
    // Walks the arguments recursively: a lone "?" becomes the id, objects and arrays are copied
    // and each item walked in turn, and other values come back as they are. The case itself is not
    // altered, so it serves for each bad id. The lambda is held in a std::function because it has
    // to call itself by name.
    if (args == "?") return id;
    Json out = args;
    if (out.is_structured())
      for (auto& item : out) item = place(item, id);
    return out;
  };
  // 9007199254740992 is 2^53, one past the largest id accepted. Beyond it a double cannot hold
  // every whole number: 2^53 + 1 has no double of its own and would turn into a neighbouring id.
  // The text "2" and the flag check that no value is converted into an id, and 0 and -1 lie below
  // the range.
  const Json bad_ids[] = {2.5, "2", -1, 0, 9007199254740992LL, true, Json::object()};
  for (const Case& c : cases)
    for (const Json& id : bad_ids) {
      const std::string refusal = refusal_of(data, c.command, place(c.args, id));
      // Only the fixed part of the message is looked for, since what follows "found" differs from
      // one bad id to the next.
      EXPECT_NE(refusal.find("expected an id (a whole number from 1 to 9007199254740991), found"),
                std::string::npos)
          << c.command << " " << id << ": " << refusal;
      // The JSON library marks its own error texts with "json.exception"; one reaching this point
      // would mean the value was read without the program's own check.
      EXPECT_EQ(refusal.find("json.exception"), std::string::npos) << refusal;
    }
  // One comparison after the loops covers every pair of command and bad id, as each of them had to
  // be refused.
  EXPECT_EQ(every_row(store), before);
  // A whole number written with a fraction of zero is that id.
  EXPECT_EQ(
      run(data, "delete_transactions", {{"rows", {{{"id", 2.0}, {"version", 1}}}}})["rowsAffected"],
      1);
}

// A write that names another record looks for it inside its own transaction: an asset's
// recurring payment (a column without a foreign key) and a preset's cards (ids inside its JSON)
// that are gone are refused, as a card of a transaction always was.
TEST(ApplicationSets, ARecordAWriteNamesMustBeThere) {
  testing::TempDir dir;
  DataStore store([&] { return dir.path() / "ploverbook.db"; });
  CommandSet data = data_commands(store);
  run(data, "create_recurring",
      {{"description", "Car loan"},
       {"amount", 900},
       {"type", "expense"},
       {"frequency", "monthly"},
       {"nextDueDate", "2026-05-01"}});
  // Creating and then deleting the item leaves id 1 well formed but without a record, so a command
  // that checked only the range of the id would accept it.
  run(data, "delete_recurring", {{"id", 1}, {"version", 1}});
  const Json asset = {{"name", "Car"},       {"category", "depreciating"}, {"assetType", "Vehicle"},
                      {"purchasePrice", 10}, {"purchaseDate", ""},         {"currentValue", 10}};
  // This asset gets id 1 and version 1, which the update cases below send. Their own record has to
  // exist, so that the only thing missing is the record they name.
  run(data, "create_asset", asset);
  // Taken after the set-up writes, so the comparison at the end covers the refused ones alone.
  const Json before = every_row(store);
  const std::string card = "This card no longer exists.";
  const std::string item = "This recurring item no longer exists.";
  // Takes its arguments by value, so `asset` stays as it is and can be the base of several cases.
  auto with = [](Json args, const Json& changes) {
    args.update(changes);
    return args;
  };
  struct Case {
    const char* command;
    Json args;
    std::string refusal;
  };
  // The percents add up to 100, so the shares give no cause for refusal and the missing card is
  // what remains.
  const Json allocations = {{{"accountId", 1}, {"percent", 50}},
                            {{"accountId", 7}, {"percent", 50}}};
  // A split by amount instead of percent: the card has to be looked up for this form too.
  const Json splits = {{{"accountId", 18}, {"amount", 100}}};
  // The recurring item is missing in two ways, 999999 having never been given out and 1 having
  // been deleted above. Both creating and updating an asset are tried, since each has to make the
  // check for itself.
  const Case cases[] = {
      {"create_asset", with(asset, {{"recurringId", 999999}}), item},
      {"create_asset", with(asset, {{"recurringId", 1}}), item},  // deleted
      {"update_asset", with(asset, {{"id", 1}, {"version", 1}, {"recurringId", 1}}), item},
      {"update_asset", with(asset, {{"id", 1}, {"version", 1}, {"accountId", 9}}), card},
      {"create_windfall_preset", {{"name", "Bonus"}, {"allocations", allocations}}, card},
      {"create_allocation_preset", {{"name", "Pay"}, {"splits", splits}}, card},
  };
  for (const Case& c : cases)
    EXPECT_EQ(refusal_of(data, c.command, c.args), c.refusal) << c.command;
  EXPECT_EQ(every_row(store), before);
}

// Each writer keeps the rule of every column it stores, the rule a restore holds a backup to:
// text beyond its bound or holding NUL, a date no calendar has, a tax year, count, frequency or
// choice outside its list. Each is refused in the form's words and nothing is written.
TEST(ApplicationSets, EveryWriterKeepsTheRuleOfWhatItStores) {
  testing::TempDir dir;
  DataStore store([&] { return dir.path() / "ploverbook.db"; });
  CommandSet data = data_commands(store);
  const Json before = every_row(store);
  // 10 << 20 is 10 x 1,048,576 = 10,485,760 characters, far beyond the limits of 100 and 100000
  // named in the refusals below.
  const std::string huge(10 << 20, 'x');
  // A refusal quotes only the first 60 characters of a long value and an ellipsis, so that a text
  // of ten million characters is not repeated whole in the message.
  const std::string cut = "\"" + huge.substr(0, 60) + "…\"";
  // The length is given because the text holds a NUL: built from the plain literal, the string
  // would end after "2026". It counts 4 characters, the NUL and 6 more, 11 in all.
  const std::string nul("2026\0-01-01", 11);
  auto with = [](Json args, const Json& changes) {
    args.update(changes);
    return args;
  };
  // This and the objects after it are the base arguments. A case built on one of them changes or
  // adds a single field, so the refusal can be put down to that field.
  const Json asset = {{"name", "Car"},       {"category", "depreciating"}, {"assetType", "Vehicle"},
                      {"purchasePrice", 10}, {"purchaseDate", ""},         {"currentValue", 10}};
  const Json entry = {{"date", "2026-03-02"}, {"title", "Plan"}, {"content", "Save"}};
  const Json medical = {{"taxYear", "2025/2026"}, {"memberCount", 2}, {"monthlyContribution", 10}};
  const Json simulation = {{"label", "March"},
                           {"taxYear", "2025/2026"},
                           {"input", Json::object()},
                           {"result", Json::object()}};
  const Json recurring = {{"description", "Rent"},
                          {"amount", 10},
                          {"type", "expense"},
                          {"frequency", "monthly"},
                          {"nextDueDate", "2026-05-01"}};
  const Json expense = {
      {"date", "2026-04-13"}, {"description", "Bread"}, {"amount", -20}, {"type", "expense"}};
  const Json goal = {{"name", "Car"}, {"targetAmount", 10}};
  const Json policy = {{"name", "Cover"}, {"provider", "Insurer"}};
  // The shared middle of the date refusals: the field's label goes before it and the quoted value
  // after it, as in "Insurance expiry must be a date written YYYY-MM-DD, not "2026-02-30"".
  const std::string date = " must be a date written YYYY-MM-DD, not ";
  const std::string tax_year = "Tax year must be a tax year written YYYY/YYYY, not ";
  struct Case {
    const char* command;
    Json args;
    std::string refusal;
  };
  // Dates fail in two ways: "soon" does not have the form at all, while 2026-02-30 has it but
  // names a day that February lacks, so a check of the pattern alone would let it through. Numbers
  // are tried on either side of their range, -3 members being below 1 and day 45 above 31. Each
  // message states the accepted range or choices, so changing a rule means changing its text here
  // too.
  const Case cases[] = {
      {"create_asset", with(asset, {{"purchaseDate", huge}}), "Purchase date" + date + cut},
      {"create_asset", with(asset, {{"insuranceExpiry", "2026-02-30"}}),
       "Insurance expiry" + date + "\"2026-02-30\""},
      {"create_asset", with(asset, {{"year", 20245}}),
       "Year must be a whole number from 0 to 9999, not 20245"},
      {"create_journal_entry", with(entry, {{"date", huge}}), "Date" + date + cut},
      {"create_journal_entry", with(entry, {{"date", nul}}),
       "Date must not contain a NUL character."},
      {"create_journal_entry", with(entry, {{"reminderEnabled", 5}}),
       "Reminder must be true or false, not 5"},
      {"dismiss_alert", {{"key", huge}}, "Notification key is too long (at most 100 characters)."},
      {"dismiss_alert",
       {{"key", "budget over"}},
       "Notification key must be lower-case letters, digits and hyphens, not \"budget over\""},
      {"save_medical_aid_config", with(medical, {{"taxYear", huge}}), tax_year + cut},
      {"save_medical_aid_config", with(medical, {{"taxYear", "yesterday"}}),
       tax_year + "\"yesterday\""},
      {"save_medical_aid_config", with(medical, {{"memberCount", -3}}),
       "Members on the medical aid must be a whole number from 1 to 10, not -3"},
      {"save_tax_simulation", with(simulation, {{"taxYear", huge}}), tax_year + cut},
      {"save_tax_simulation", with(simulation, {{"input", {{"text", huge}}}}),
       "Input is too long (at most 100000 characters)."},
      {"save_tax_simulation", with(simulation, {{"result", {{"text", huge}}}}),
       "Result is too long (at most 100000 characters)."},
      {"create_debit_order",
       {{"name", "Gym"}, {"accountId", 1}, {"amount", 10}, {"dayOfMonth", 45}},
       "Day of month must be a whole number from 1 to 31, not 45"},
      {"create_recurring", with(recurring, {{"frequency", "hourly"}}),
       "Frequency must be weekly, monthly or yearly, not \"hourly\""},
      {"create_recurring", with(recurring, {{"nextDueDate", "2026-02-30"}}),
       "Next due date" + date + "\"2026-02-30\""},
      {"add_tfsa_contribution",
       {{"date", "2026-13-45"}, {"amount", 10}},
       "Date" + date + "\"2026-13-45\""},
      {"create_account",
       {{"name", "Cheque"}, {"type", "checking"}, {"color", "#3ddcff"}, {"segment", "family"}},
       "Segment must be personal or business, not \"family\""},
      {"set_account_interest",
       {{"id", 1},
        {"version", 1},
        {"rate", 5},
        {"interestType", "weird"},
        {"compoundFrequency", "monthly"}},
       "Interest type must be compound or simple, not \"weird\""},
      {"add_transaction", with(expense, {{"type", "gift"}}),
       "Type must be income, expense or transfer, not \"gift\""},
      {"create_savings_goal", with(goal, {{"targetDate", "2026-02-30"}}),
       "Target date" + date + "\"2026-02-30\""},
      {"create_savings_goal", with(goal, {{"priority", 7}}),
       "Priority must be a whole number from 1 to 3, not 7"},
      {"create_insurance_policy", with(policy, {{"policyType", "weird"}}),
       "Policy type must be health, life, home, vehicle or other, not \"weird\""},
      {"create_insurance_policy", with(policy, {{"startDate", "soon"}}),
       "Start date" + date + "\"soon\""},
  };
  // EXPECT lets the loop go on after a failure, so one run reports every rule that is broken, each
  // with its command.
  for (const Case& c : cases)
    EXPECT_EQ(refusal_of(data, c.command, c.args), c.refusal) << c.command;
  // Catches a writer that refuses too late, after part of its record has already been stored.
  EXPECT_EQ(every_row(store), before);
}

}  // namespace
}  // namespace quor
