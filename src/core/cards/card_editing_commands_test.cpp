/*
 * Drives the card editing commands by name with JSON arguments and compares the JSON they answer,
 * so key names, nulls and nesting are tested along with the results. The ledger commands join the
 * set because a transfer is needed to put a card into debt.
 */
#include "core/cards/card_editing_commands.h"
#include "core/ledger/ledger_commands.h"
#include "core/store/commands_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using CardEditingCommands =
    testing::DataCommandsTest<add_ledger_commands, add_card_editing_commands>;

TEST_F(CardEditingCommands, ACheckIsAnsweredAndAWrittenCardGivesItsId) {
  EXPECT_EQ(call("create_card", {{"name", "Visa"}, {"type", "credit"}, {"creditLimit", "."}}),
            Json::parse(R"({"checkMessage": "Credit limit must be a positive number.",
                            "id": null})"));
  // The empty text and the null must both pass as fields not filled in.
  Json created = call("create_card", {{"name", "Visa"},
                                      {"type", "credit"},
                                      {"startingBalance", ""},
                                      {"creditLimit", "1000"},
                                      {"overdraftLimit", "200"},
                                      {"purpose", nullptr}});
  EXPECT_EQ(created["checkMessage"], nullptr);
  const std::int64_t id = created["id"];

  // Moving 950 out of a card that started empty leaves 950 owed: 95 percent of the limit of 1000,
  // and beyond the overdraft of 200.
  call("create_transfer",
       {{"date", "2026-08-01"}, {"fromAccountId", id}, {"toAccountId", 1}, {"amount", 950}});
  Json badges = call("list_card_badges");
  // Two cards, the one with id 1 and the new one, show that the refused call wrote nothing.
  ASSERT_EQ(badges.size(), 2u);
  EXPECT_EQ(badges[1], Json::parse(R"({"id": 2, "purposeLabel": null,
      "creditBar": {"owed": 950.0, "limit": 1000.0, "percent": 95.0, "level": "over"},
      "overdraft": "exceeded", "loyalty": null})"));
}

TEST_F(CardEditingCommands, ListChangesAnswerTheStoredAndTheOfferedLists) {
  Json types = call("add_custom_account_type", {{"name", "Cheque"}});
  EXPECT_EQ(types["custom"], Json::array({"Cheque"}));
  EXPECT_EQ(types["merged"].back(), Json::parse(R"({"value": "Cheque", "label": "Cheque"})"));
  // Seven built-in types and the one just added.
  EXPECT_EQ(types["merged"].size(), 8u);

  // The card takes a purpose that is not yet in the custom list; the removal later finds it by its
  // text.
  call("create_card", {{"name", "Trip"}, {"purpose", "Holiday"}});
  call("add_custom_account_purpose", {{"name", "Holiday"}});
  Json removal = call("remove_custom_account_purpose", {{"name", "Holiday"}});
  EXPECT_EQ(removal["custom"], Json::array());
  // With the custom list empty again, these nine are the built-in purposes alone.
  EXPECT_EQ(removal["merged"].size(), 9u);
  EXPECT_EQ(removal["clearedCardIds"], Json::array({2}));

  call("save_custom_account_color", {{"color", "#102030"}});
  Json lists = call("read_custom_card_lists");
  EXPECT_EQ(lists["accountTypes"]["custom"], Json::array({"Cheque"}));
  EXPECT_EQ(lists["purposes"]["custom"], Json::array());
  EXPECT_EQ(lists["colors"], Json::array({"#102030"}));
}

}  // namespace
}  // namespace quor
