/*
 * Runs the ledger commands by name with JSON arguments, as a page sends them, and checks both the
 * JSON answered and the exact text of refusals. The fixture's `call` is used where a command
 * should succeed and `refusal` where its error text matters. Commands that change an existing
 * record get their arguments through `as_shown`, which ties them to a record's id. The tests rely
 * on a card with id 1 being there from the start, so a card they create comes second in the lists.
 */
#include "core/ledger/ledger_commands.h"
#include "core/sqlite/query.h"
#include "core/store/commands_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

class LedgerCommands : public testing::DataCommandsTest<add_ledger_commands> {
 protected:
  // A valid expense on card 1 with `extra` laid over it: a key given there replaces the default,
  // and a null stays in the arguments as an explicit null. A key can't be removed this way, only
  // overwritten.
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
  // Both rows have the same date and the later one comes first, so page[0] is the row with the
  // explicit null and page[1] the one that left the keys out, which got "Other".
  EXPECT_EQ(page[0]["category"], nullptr);
  EXPECT_EQ(page[0]["is_atm"], true);
  EXPECT_EQ(page[0]["store"], "Spar");
  EXPECT_EQ(page[1]["category"], "Other");
  EXPECT_EQ(page[1]["is_atm"], false);
  EXPECT_EQ(page[1]["store"], nullptr);
  // Leaving out `taxAmount` is fine, as the calls above show, but a null isn't taken as left out.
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
  call("set_account_hidden", as_shown(records::card, travel, {{"hidden", true}}));
  Json cards = call("list_accounts_with_balances");
  ASSERT_EQ(cards.size(), 2u);
  // Card 1 holds only the incoming leg, 80. The new card has 500 - 120 - 80 = 300, and hiding it
  // neither drops it from the list nor changes its balance.
  EXPECT_EQ(cards[0]["balance"], 80.0);
  EXPECT_EQ(cards[1]["balance"], 300.0);
  EXPECT_EQ(cards[1]["hidden"], true);
  EXPECT_EQ(cards[1]["purpose"], nullptr);
  EXPECT_EQ(cards[1]["segment"], "personal");

  // Either leg will do: deleting one takes its partner too, hence two rows affected, and the 80
  // returns to the new card, 300 + 80 = 380.
  const std::int64_t leg =
      call("list_transfer_legs", {{"pairId", transfer["transferPairId"]}})[0]["id"];
  Json removed = call("delete_transfer_pair", as_shown(records::transaction, leg));
  EXPECT_EQ(removed["rowsAffected"], 2);
  EXPECT_EQ(removed["deletedFilePaths"], Json::array());
  EXPECT_EQ(call("list_accounts_with_balances")[1]["balance"], 380.0);
  EXPECT_EQ(call("delete_account_cascade", as_shown(records::card, travel)),
            Json::parse(R"({"deletedFilePaths":[]})"));
  EXPECT_EQ(call("list_accounts").size(), 1u);
}

TEST_F(LedgerCommands, FilterFieldsThatAreEmptyZeroOrFalseAreIgnored) {
  for (int day = 1; day <= 3; ++day)
    call("add_transaction", expense({{"date", "2025-03-0" + std::to_string(day)}}));
  // Each value is empty in its own way, even of the wrong type for its key, and none may narrow
  // the list. The call below also leaves out `limit` and still gets all three rows.
  Json filter = {{"accountId", 0}, {"type", ""}, {"from", false}, {"to", nullptr}, {"search", ""}};
  EXPECT_EQ(call("list_transactions_page", {{"offset", 0}, {"filter", filter}}).size(), 3u);
  // The filter keeps 2 and 3 March; latest first, offset 1 skips the 3rd and leaves the 2nd.
  Json page = call("list_transactions_page",
                   {{"limit", 1}, {"offset", 1}, {"filter", {{"from", "2025-03-02"}}}});
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0]["date"], "2025-03-02");
  EXPECT_EQ(call("delete_transactions", {{"rows", Json::array()}}), nullptr);
}

// A card's dates are days that exist, or nothing: the cards page, the credit settings and the
// loyalty panel stored whatever text they were sent, which the alerts then read as a date.
TEST_F(LedgerCommands, ACardsDatesAreRealDaysOrNothing) {
  struct Case {
    const char* command;
    const char* key;
    Json extra;
    const char* label;
  };
  const Case fields[] = {
      {"set_account_card_expiry", "date", Json::object(), "Card expiry"},
      {"set_account_credit_terms", "minPaymentDueDate", Json::object(), "Payment due date"},
      {"set_account_loyalty", "expiry", {{"points", 0}, {"conversionRate", 100}}, "Points expiry"},
  };
  for (const Case& field : fields) {
    // Built anew for every call, because a successful write moves the card's version on and
    // arguments from before it would be refused as outdated.
    auto args = [&](Json date) {
      Json out = {{field.key, std::move(date)}};
      out.update(field.extra);
      return as_shown(records::card, 1, out);
    };
    // No date at all, a day February lacks, missing leading zeros, and a 10 MiB text, of which the
    // message may quote only the first 60 characters and an ellipsis.
    for (const std::string& bad :
         std::vector<std::string>{"15th", "2026-02-30", "2026-2-3", std::string(10 << 20, '1')})
      EXPECT_EQ(refusal(field.command, args(bad)),
                std::string(field.label) + " must be a date written YYYY-MM-DD, not \"" +
                    bad.substr(0, 60) + (bad.size() > 60 ? "…" : "") + "\"")
          << field.command;
    // `refusal` gives "no refusal" when the command succeeds, so these calls really write to the
    // card.
    for (const Json& good : {Json("2026-02-28"), Json(""), Json(nullptr)})
      EXPECT_EQ(refusal(field.command, args(good)), "no refusal") << field.command << good;
  }
}

// Text is bounded by what its field holds, in characters, and never holds a NUL: a 10 MB card
// name was stored and then sent with every dashboard answer, and "nul\0tail" was stored whole
// but shown as "nul".
TEST_F(LedgerCommands, TextLongerThanItsFieldOrHoldingANulIsRefused) {
  // The length is passed because the constructor would otherwise stop at the NUL and keep just
  // "nul"; 3 + 1 + 4 = 8.
  const std::string nul_text("nul\0tail", 8);
  auto card = [](Json fields) {
    Json args = {
        {"name", "Card"}, {"type", "savings"}, {"color", "#ff0000"}, {"startingBalance", 0}};
    args.update(fields);
    return args;
  };
  struct Case {
    const char* command;
    Json args;
    const char* text;
  };
  const Case cases[] = {
      {"create_account", card({{"name", std::string(201, 'n')}}),
       "Name is too long (at most 200 characters)."},
      {"create_account", card({{"name", std::string(10 << 20, 'n')}}),
       "Name is too long (at most 200 characters)."},
      {"create_account", card({{"type", std::string(201, 't')}}),
       "Type is too long (at most 200 characters)."},
      {"set_account_loyalty",
       as_shown(records::card, 1,
                {{"program", std::string(201, 'p')}, {"points", 0}, {"conversionRate", 100}}),
       "Loyalty program is too long (at most 200 characters)."},
      {"add_transaction", expense({{"description", nul_text}}),
       "Description must not contain a NUL character."},
      {"add_transaction", expense({{"description", std::string(10001, 'd')}}),
       "Description is too long (at most 10000 characters)."},
      {"add_transaction", expense({{"category", std::string(201, 'c')}}),
       "Category is too long (at most 200 characters)."},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal(c.command, c.args), c.text) << c.command;

  // At the bound, counted in characters rather than bytes, the text is stored whole.
  std::string name;
  // This letter takes two bytes in UTF-8, so the name is 200 characters but 400 bytes, and a limit
  // counted in bytes would refuse it.
  for (int i = 0; i < 200; ++i) name += "\u00e9";
  call("create_account", card({{"name", name}}));
  call("add_transaction", expense({{"description", std::string(10000, 'd')}}));
  EXPECT_EQ(call("list_accounts_with_balances")[1]["name"], name);
  // One row only: the refused transactions above left nothing behind.
  EXPECT_EQ(call("list_transactions_page", {{"limit", 10}, {"offset", 0}}).size(), 1u);
}

TEST_F(LedgerCommands, AmountsBeyondOneTrillionAreRefusedAndAnOverflowedSumIsNeverAnswered) {
  EXPECT_EQ(refusal("add_transaction", expense({{"amount", -1e13}})), "Amount is too large.");
  EXPECT_EQ(
      refusal("create_transfer",
              {{"date", "2025-03-02"}, {"fromAccountId", 1}, {"toAccountId", 1}, {"amount", 2e12}}),
      "Amount is too large.");
  // Exactly one trillion is still accepted; the bound applies to the size of the amount, whatever
  // its sign.
  call("add_transaction", expense({{"amount", -1e12}}));

  // Rows written before amounts were bounded: their sum is infinite, which JSON would carry
  // as null and the page would show as R 0,00.
  store.database().write([](Connection& db) {
    // Inserted by SQL to get past the command's check. Each amount fits a double, but 2e308 is
    // beyond its maximum of about 1.8e308.
    for (int i = 0; i < 2; ++i)
      execute(db,
              "INSERT INTO transactions (date, description, amount, type, category, account_id)"
              " VALUES ('2025-03-03', 'Windfall', 1e308, 'income', 'Other', 1)");
  });
  EXPECT_EQ(refusal("list_accounts_with_balances", Json::object()),
            "A balance or total is too large to show: an amount beyond 1 000 000 000 000 is "
            "stored. Correct or delete it.");
  // The plain list adds nothing up, so it still answers with all three rows, and the oversized
  // ones can be found and corrected.
  EXPECT_EQ(call("list_transactions").size(), 3u);
}

}  // namespace
}  // namespace quor
