#include "core/ledger/ledger_commands.h"
#include "core/store/commands_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

class LedgerCommands : public testing::DataCommandsTest<add_ledger_commands> {
 protected:
  Json expense(Json extra = Json::object()) {
    Json args = {{"date", "2025-03-01"},
                 {"description", "Bread"},
                 {"amount", -20},
                 {"type", "expense"},
                 {"accountId", 1}};
    args.update(extra);
    return args;
  }
};

TEST_F(LedgerCommands, AnAbsentArgumentTakesItsDefaultAndANullIsStoredAsNull) {
  call("add_transaction", expense());
  call("add_transaction", expense({{"category", nullptr}, {"isAtm", true}, {"store", "Spar"}}));
  Json page = call("list_transactions_page", {{"limit", 10}, {"offset", 0}});
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0]["category"], nullptr);
  EXPECT_EQ(page[0]["is_atm"], true);
  EXPECT_EQ(page[0]["store"], "Spar");
  EXPECT_EQ(page[1]["category"], "Other");
  EXPECT_EQ(page[1]["is_atm"], false);
  EXPECT_EQ(page[1]["store"], nullptr);
  EXPECT_EQ(refusal("add_transaction", expense({{"taxAmount", nullptr}})),
            "invalid args `taxAmount` for command `plugin:data|add_transaction`: a value is "
            "needed, found null");
  // A page's NaN arrives as null.
  EXPECT_EQ(refusal("add_transaction", expense({{"amount", nullptr}})),
            "command plugin:data|add_transaction missing required key amount");
}

TEST_F(LedgerCommands, CardsTransfersAndBalances) {
  Json created = call(
      "create_account",
      {{"name", "Travel"}, {"type", "savings"}, {"color", "#ff0000"}, {"startingBalance", 500}});
  const std::int64_t travel = created["lastInsertId"];
  call("add_transaction", expense({{"accountId", travel}, {"amount", -120}}));
  Json transfer =
      call("create_transfer",
           {{"date", "2025-03-02"}, {"fromAccountId", travel}, {"toAccountId", 1}, {"amount", 80}});
  call("set_account_hidden", {{"id", travel}, {"hidden", true}});
  Json cards = call("list_accounts_with_balances");
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]["balance"], 80.0);
  EXPECT_EQ(cards[1]["balance"], 300.0);
  EXPECT_EQ(cards[1]["hidden"], true);
  EXPECT_EQ(cards[1]["purpose"], nullptr);
  EXPECT_EQ(cards[1]["segment"], "personal");

  Json removed = call("delete_transfer_pair", {{"pairId", transfer["transferPairId"]}});
  EXPECT_EQ(removed["rowsAffected"], 2);
  EXPECT_EQ(removed["deletedFilePaths"], Json::array());
  EXPECT_EQ(call("list_accounts_with_balances")[1]["balance"], 380.0);
  EXPECT_EQ(call("delete_account_cascade", {{"id", travel}}),
            Json::parse(R"({"deletedFilePaths":[]})"));
  EXPECT_EQ(call("list_accounts").size(), 1u);
}

TEST_F(LedgerCommands, FilterFieldsThatAreEmptyZeroOrFalseAreIgnored) {
  for (int day = 1; day <= 3; ++day)
    call("add_transaction", expense({{"date", "2025-03-0" + std::to_string(day)}}));
  Json filter = {{"accountId", 0}, {"type", ""}, {"from", false}, {"to", nullptr}, {"search", ""}};
  EXPECT_EQ(call("list_transactions_page", {{"offset", 0}, {"filter", filter}}).size(), 3u);
  Json page = call("list_transactions_page",
                   {{"limit", 1}, {"offset", 1}, {"filter", {{"from", "2025-03-02"}}}});
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0]["date"], "2025-03-02");
  EXPECT_EQ(call("delete_transactions", {{"ids", Json::array()}}), nullptr);
}

}  // namespace
}  // namespace quor
