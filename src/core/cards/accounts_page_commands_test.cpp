/*
 * Drives the cards pages' commands through their JSON arguments and answers, on a store that
 * already holds card 1. The ledger commands are registered too, because the tests create cards,
 * add transactions and read the stored values back through them. Saves name the card with
 * as_shown, as a page would.
 */
#include "core/cards/accounts_page_commands.h"
#include "core/ledger/ledger_commands.h"
#include "core/store/commands_test_fixture.h"

#include "core/sqlite/query.h"
#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

class AccountsPageCommands
    : public testing::DataCommandsTest<add_ledger_commands, add_accounts_page_commands> {
 protected:
  // Adds a credit card through the command itself and returns its new id, converted from the JSON
  // answer.
  std::int64_t card(const std::string& name, double starting_balance) {
    return call("create_account", {{"name", name},
                                   {"type", "credit"},
                                   {"color", "#fb7185"},
                                   {"startingBalance", starting_balance}})["lastInsertId"];
  }
};

TEST_F(AccountsPageCommands, TheOverviewLeavesHiddenCardsOutOfNetWorth) {
  const std::int64_t debt = card("Store card", -400);
  call("set_account_hidden", as_shown(records::card, debt, {{"hidden", true}}));
  call("set_account_purpose", as_shown(records::card, 1, {{"purpose", "Rainy days"}}));
  // The purpose "Rainy days" is one of the user's own, so its label is found only because the list
  // is passed along.
  Json overview = call("accounts_overview", {{"customPurposes", {"Rainy days"}}});
  ASSERT_EQ(overview["tiles"].size(), 2u);
  EXPECT_EQ(overview["tiles"][0]["purposeLabel"], "Rainy days");
  EXPECT_EQ(overview["tiles"][1]["typeLabel"], "Credit");
  EXPECT_EQ(overview["tiles"][1]["card"]["hidden"], true);
  // The -400 card is hidden and card 1 has a balance of 0, so both lists are empty and only
  // hiddenCount is above 0, though both cards have tiles.
  EXPECT_EQ(overview["breakdown"], Json::parse(R"({"netWorth":0.0,"assets":[],"liabilities":[],
      "totalAssets":0.0,"totalLiabilities":0.0,"hiddenCount":1})"));
}

TEST_F(AccountsPageCommands, TheDetailCountsThisMonthByTheCoresClock) {
  // Pins the clock before any command runs, so that March 2025 is the current month.
  testing::ScopedEnv today("QUOR_TODAY", "2025-03-01");
  const std::int64_t id = card("Store card", -400);
  for (const char* date : {"2025-03-01", "2025-02-28"})
    call("add_transaction", {{"date", date},
                             {"description", "Shoes"},
                             {"amount", -100},
                             {"type", "expense"},
                             {"accountId", id}});
  call("save_credit_settings",
       as_shown(records::card, id, {{"creditLimit", "1000"}, {"spendingLimit", "400"}}));
  Json detail = call("card_detail", {{"id", id}});
  EXPECT_EQ(detail["previousId"], 1);
  EXPECT_EQ(detail["nextId"], nullptr);
  EXPECT_EQ(detail["card"]["card"]["balance"], -600.0);
  // Both expenses lower the balance, -400 - 100 - 100 = -600, but only the one dated in March
  // counts as spent. That gives 600 of 1000 = 60 % credit used and 100 of 400 = 25 % of the
  // spending limit.
  EXPECT_EQ(detail["figures"], Json::parse(R"({"owed":600.0,"overdraftUsed":null,
      "overdraftLevel":"normal","creditAvailable":400.0,"creditUtilisation":60.0,
      "creditLevel":"normal","spentThisMonth":100.0,"spendingUsed":25.0})"));
  EXPECT_EQ(call("card_detail", {{"id", 42}}),
            Json::parse(R"({"card":null,"previousId":null,"nextId":null,"cardCount":2,
                "figures":null})"));
}

TEST_F(AccountsPageCommands, SavesAnswerTheCheckMessageOrNull) {
  // Builds the arguments anew for each save, so each is made from the card as it stands then.
  auto card_one = [&](Json fields) { return as_shown(records::card, 1, std::move(fields)); };
  EXPECT_EQ(call("save_credit_settings", card_one({{"spendingLimit", "0"}})),
            Json({{"checkMessage", "Spending limit must be a positive number."}}));
  // A field left out or null is empty.
  EXPECT_EQ(call("save_credit_settings", card_one({{"creditLimit", nullptr}})),
            Json({{"checkMessage", nullptr}}));
  // A lone "." is not blank and is no number, so it is stopped by the check instead of being read
  // as 0.
  EXPECT_EQ(call("save_loyalty_info", card_one({{"points", "."}})),
            Json({{"checkMessage", "Enter a valid, non-negative points balance."}}));
  EXPECT_EQ(call("save_interest_rate", card_one({{"rate", "7.5"},
                                                 {"interestType", "compound"},
                                                 {"compoundFrequency", "monthly"}})),
            Json({{"checkMessage", nullptr}}));
  EXPECT_EQ(call("list_accounts")[0]["interest_rate"], 7.5);
  EXPECT_EQ(call("loyalty_points_value", {{"points", 2500}, {"conversionRate", 100}}), 25.0);
}

// The save runs as one command, so a failing second write takes the first back with it.
TEST_F(AccountsPageCommands, ACreditSettingsSaveIsAllOrNothing) {
  // Stores the starting limits before the trigger exists, since afterwards this save would be
  // refused as well.
  call("save_credit_settings",
       as_shown(records::card, 1, {{"creditLimit", "1000"}, {"spendingLimit", "300"}}));
  store.database().write([](Connection& db) {
    execute(db,
            "CREATE TRIGGER refuse_spending_limit BEFORE UPDATE OF spending_limit ON accounts"
            " BEGIN SELECT RAISE(ABORT, 'spending limit refused'); END");
  });
  // A refusal by the database surfaces as an exception, not as a checkMessage.
  EXPECT_THROW(
      call("save_credit_settings",
           as_shown(records::card, 1, {{"creditLimit", "9000"}, {"spendingLimit", "900"}})),
      std::exception);
  Json card = call("list_accounts")[0];
  // The old 1000 shows that the new credit limit of 9000 was not kept.
  EXPECT_EQ(card["credit_limit"], 1000.0);
  EXPECT_EQ(card["spending_limit"], 300.0);
}

}  // namespace
}  // namespace quor
