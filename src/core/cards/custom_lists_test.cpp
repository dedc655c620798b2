/*
 * Tests the custom lists against a real database, looking at both the returned list and the raw
 * setting text, so that a refused change is seen to have written nothing. The card tests go on to
 * read the accounts table, because removing a type leaves cards alone while removing a purpose
 * clears them. The last test covers the ledger's own writes of a card colour.
 */
#include "core/cards/custom_lists.h"

#include "core/cards/card_types.h"
#include "core/ledger/card_colors.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/reference/reference_lists.h"
#include "core/store/settings.h"

namespace quor {
namespace {

using Names = std::vector<std::string>;

class CustomListsTest : public testing::LedgerTest {
 protected:
  // Gives nullopt for a setting that was never written, which the tests tell apart from "[]", a
  // list that was emptied.
  std::optional<std::string> stored(std::string_view key) { return get_setting(db, key); }
  std::int64_t card_with(const std::string& name, const std::optional<std::string>& purpose,
                         const std::string& type = "checking") {
    const std::int64_t id = card(name);
    // The fixture's card() takes just a name, so type and purpose are set by a full edit
    // afterwards.
    update_account(db, id, AccountEdit{name, type, "#123456", purpose, "personal"});
    return id;
  }
};

TEST_F(CustomListsTest, ATypeThatASelectAlreadyOffersIsRefusedSilently) {
  for (const char* name : {"savings", "Savings ", "CASH", "   "})
    EXPECT_EQ(add_custom_account_type(db, name), Names{}) << name;
  // Four refusals must not even create the setting.
  EXPECT_EQ(stored(CUSTOM_ACCOUNT_TYPES_KEY), std::nullopt);

  // The name is stored trimmed, and the next call in lower case then counts as the same label and
  // adds nothing.
  EXPECT_EQ(add_custom_account_type(db, " Cheque "), Names{"Cheque"});
  EXPECT_EQ(add_custom_account_type(db, "cheque"), Names{"Cheque"});
  EXPECT_EQ(add_custom_account_type(db, "Store card"), (Names{"Cheque", "Store card"}));
  EXPECT_EQ(stored(CUSTOM_ACCOUNT_TYPES_KEY), R"(["Cheque","Store card"])");
  // A name is one line of a select, as a card's own type is.
  EXPECT_THROW(add_custom_account_type(db, std::string(201, 't')), std::invalid_argument);
  // The length of 8 is given because a plain C string would end at the NUL and leave the harmless
  // name "nul".
  EXPECT_THROW(add_custom_account_type(db, std::string("nul\0tail", 8)), std::invalid_argument);
  // Neither throw may have touched the list stored before.
  EXPECT_EQ(stored(CUSTOM_ACCOUNT_TYPES_KEY), R"(["Cheque","Store card"])");

  std::vector<AccountType> merged = merge_account_types(read_card_lists(db).account_types);
  ASSERT_EQ(merged.size(), ACCOUNT_TYPES.size() + 2);
  EXPECT_EQ(merged[ACCOUNT_TYPES.size()], (AccountType{"Cheque", "Cheque"}));
}

TEST_F(CustomListsTest, RemovingATypeLeavesTheCardsThatUseIt) {
  add_custom_account_type(db, "Cheque");
  const std::int64_t cheque = card_with("Old bank", std::nullopt, "Cheque");
  EXPECT_EQ(remove_custom_account_type(db, "Cheque"), Names{});
  EXPECT_EQ(stored(CUSTOM_ACCOUNT_TYPES_KEY), "[]");
  // The card still holds the text "Cheque", although no select offers it as a custom type any
  // more.
  EXPECT_EQ(value("SELECT type FROM accounts WHERE id = " + std::to_string(cheque)), "Cheque");
}

TEST_F(CustomListsTest, PurposesAreTestedAgainstTheirLabels) {
  EXPECT_EQ(add_custom_account_purpose(db, "savings"), Names{});
  // The label is matched whole and without case, so this lower-case form is refused while a part
  // of a label would be accepted.
  EXPECT_EQ(add_custom_account_purpose(db, "debt / payoff"), Names{});
  // "Emergency" is no label: the built-in one reads "Emergency Fund".
  EXPECT_EQ(add_custom_account_purpose(db, "Emergency"), Names{"Emergency"});
  EXPECT_EQ(stored(CUSTOM_PURPOSES_KEY), R"(["Emergency"])");
}

TEST_F(CustomListsTest, RemovingAPurposeClearsItOnEveryCardThatHasExactlyIt) {
  add_custom_account_purpose(db, "Holiday");
  add_custom_account_purpose(db, "Car");
  const std::int64_t first = card_with("First", "Holiday");
  const std::int64_t hidden = card_with("Hidden", "Holiday");
  set_account_hidden(db, hidden, true);
  // Differs from the removed purpose in case alone, so it must keep its text.
  const std::int64_t other_case = card_with("Lower", "holiday");
  const std::int64_t car = card_with("Car fund", "Car");

  PurposeRemoval removal = remove_custom_account_purpose(db, "Holiday");
  EXPECT_EQ(removal.purposes, Names{"Car"});
  // The hidden card is cleared like the visible one, and the ids come in card order.
  EXPECT_EQ(removal.cleared_card_ids, (std::vector<std::int64_t>{first, hidden}));
  // Leaves out the card with id 1, which this test did not make.
  EXPECT_EQ(rows("SELECT id, purpose FROM accounts WHERE id > 1 ORDER BY id"),
            Json::array({{{"id", first}, {"purpose", nullptr}},
                         {{"id", hidden}, {"purpose", nullptr}},
                         {{"id", other_case}, {"purpose", "holiday"}},
                         {{"id", car}, {"purpose", "Car"}}}));
}

TEST_F(CustomListsTest, AFailedPurposeRemovalChangesNeitherTheListNorACard) {
  add_custom_account_purpose(db, "Holiday");
  card_with("First", "Holiday");
  // The trigger makes the update of a card fail after the list has already been rewritten, so the
  // old list can only come back through a rollback.
  execute(db,
          "CREATE TRIGGER locked BEFORE UPDATE OF purpose ON accounts"
          " BEGIN SELECT RAISE(ABORT, 'locked'); END");
  EXPECT_ANY_THROW(remove_custom_account_purpose(db, "Holiday"));
  EXPECT_EQ(stored(CUSTOM_PURPOSES_KEY), R"(["Holiday"])");
  EXPECT_EQ(value("SELECT COUNT(*) FROM accounts WHERE purpose = 'Holiday'"), 1);
}

TEST_F(CustomListsTest, SavedColoursAreColoursOnly) {
  EXPECT_EQ(save_custom_account_color(db, "#a1b2c3"), Names{"#a1b2c3"});
  // Saving the same colour twice leaves one entry and throws nothing.
  EXPECT_EQ(save_custom_account_color(db, "#a1b2c3"), Names{"#a1b2c3"});
  // Near misses: a name, the three-digit form, a trailing character, a CSS function, letters
  // beyond f, and no text.
  for (const char* bad : {"red", "#abc", "#a1b2c3;", "url(x)", "#gggggg", ""})
    EXPECT_THROW(save_custom_account_color(db, bad), std::invalid_argument) << bad;
  EXPECT_EQ(stored(CUSTOM_ACCOUNT_COLORS_KEY), R"(["#a1b2c3"])");

  // A restored or hand-edited setting: only the colour texts are read back.
  set_setting(db, CUSTOM_ACCOUNT_COLORS_KEY,
              R"json(["#FFAA00", 7, "expression(1)", null, "#00ff00"])json");
  // The number, the null and the text that is no colour are dropped; the other two keep their
  // order and case.
  EXPECT_EQ(read_card_lists(db).colors, (Names{"#FFAA00", "#00ff00"}));
  // Valid JSON that is not a list reads as an empty list and does not throw.
  set_setting(db, CUSTOM_ACCOUNT_COLORS_KEY, R"({"colors": ["#FFAA00"]})");
  EXPECT_EQ(read_card_lists(db).colors, Names{});

  // The object left by the step before is replaced by a proper list, which the removal then
  // empties to "[]".
  save_custom_account_color(db, "#111111");
  EXPECT_EQ(remove_custom_account_color(db, "#111111"), Names{});
  EXPECT_EQ(stored(CUSTOM_ACCOUNT_COLORS_KEY), "[]");
}

TEST_F(CustomListsTest, EveryWriteOfACardColourIsTested) {
  const std::int64_t id = card("Cheque");
  const std::string refusal = "Color must be # followed by six hexadecimal digits, not \"red\"";
  NewAccount account{"New", "checking", "red", 0, std::nullopt, "personal"};
  // Creating a card, editing it and setting its colour are three separate ways to write a colour,
  // and each must refuse with the same text.
  for (const std::function<void()>& write : std::vector<std::function<void()>>{
           [&] { create_account(db, account); },
           [&] {
             update_account(db, id,
                            AccountEdit{"Cheque", "checking", "red", std::nullopt, "personal"});
           },
           [&] { set_account_color(db, id, "red"); }}) {
    try {
      write();
      // Reached only when the write did not throw; without it a missing check would pass
      // unnoticed.
      ADD_FAILURE() << "a colour that is no colour was written";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), refusal);
    }
  }
  // Upper-case digits are accepted and stored as given, not lowered.
  set_account_color(db, id, "#ABCDEF");
  EXPECT_EQ(value("SELECT color FROM accounts WHERE id = " + std::to_string(id)), "#ABCDEF");
}

}  // namespace
}  // namespace quor
