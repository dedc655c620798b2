/*
 * Pins down, by worked examples, how descriptions are read and how the user's own names join the
 * built-in lists. The description tests are tables: a local struct pairs each input with its
 * expected answer, and one loop runs the rows with EXPECT, so a failing row is named by its
 * description and the rest still run. Several inputs hold the phrases of two categories, which
 * makes the order of the keyword tables part of what is tested. No test shares state with another.
 */
#include "core/reference/reference_lists.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using Names = std::vector<std::string>;

// The expected list for merge_categories: built-ins in their own order, then `extra` as given. It
// does not sort, so callers write `extra` in the sorted order they expect. The array size is part
// of the parameter's type, so a change in the number of CATEGORIES stops this from compiling until
// it is updated.
Names with_built_ins(const std::array<std::string_view, 20>& built_ins, const Names& extra) {
  Names all(built_ins.begin(), built_ins.end());
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

TEST(ReferenceLists, DetectAtmOrFee) {
  struct Case {
    const char* description;
    AtmOrFee expected;
  };
  // No row expects both flags: a description with phrases of both kinds comes out as a fee alone.
  const AtmOrFee atm{.is_atm = true, .is_fee = false};
  const AtmOrFee fee{.is_atm = false, .is_fee = true};
  const AtmOrFee neither{};
  const Case cases[] = {
      {"ATM Withdrawal Sandton", atm},
      {"Monthly account fee", fee},
      {"ATM fee", fee},  // fees are tested first
      // No fee phrase ("withdrawal fee" is not one), and "cash withdrawal" is an ATM phrase.
      {"Cash withdrawal fee", atm},
      {"Withdrawal", atm},
      {"Withdrawal transfer to savings", neither},
      {"withdrawals", neither},  // not the whole word, and no phrase
      // "atm" inside "treatment" is no withdrawal: a physio visit is spending.
      {"Physio treatment", neither},
      {"Atmosphere bar", neither},
      {"Cash at ATM-42 Rosebank", atm},
      {"  ", neither},
      {"", neither},
  };
  for (const Case& c : cases)
    EXPECT_EQ(detect_atm_or_fee(c.description), c.expected) << c.description;
}

// Apart from the ATM wording, a phrase also counts inside a longer word, so the order of
// CATEGORY_KEYWORDS settles the overlaps: "Taxi" contains "tax" as well, yet Transport is reached
// first.
TEST(ReferenceLists, SuggestCategory) {
  struct Case {
    const char* description;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"Uber Eats order", "Food"},  // Food's phrases come before Transport's "uber"
      {"Uber trip", "Transport"},
      {"    ", std::nullopt},
      {"Eskom prepaid", "Utilities"},
      {"Checkers Hyper", "Groceries"},
      {"Bank fee", "Bank Fees"},
      {"Taxi to airport", "Transport"},  // Transport comes before Tax
      {"parent's gift", "Rent"},         // "rent" inside "parent" is met first
      {"ATM Withdrawal Sandton", "Cash Withdrawal"},
      {"Physio treatment", std::nullopt},
      {"Something else", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(suggest_category(c.description), c.expected) << c.description;
}

// With both flags set the fee wins. counts_as_spending takes no fee flag: a bank fee is an expense
// with is_atm false and so counts.
TEST(ReferenceLists, CategoryForAtmFeeAndSpending) {
  EXPECT_EQ(category_for_atm_fee(true, true), "Bank Fees");
  EXPECT_EQ(category_for_atm_fee(true, false), "Cash Withdrawal");
  EXPECT_EQ(category_for_atm_fee(false, false), std::nullopt);
  EXPECT_FALSE(counts_as_spending("expense", true));
  EXPECT_TRUE(counts_as_spending("expense", false));
  EXPECT_FALSE(counts_as_spending("income", false));
  EXPECT_FALSE(counts_as_spending("transfer", false));
}

TEST(ReferenceLists, GuessEntryKeepsTouchedFlags) {
  struct Case {
    const char* description;
    AtmOrFee flags;
    bool touched;
    AtmOrFee expected_flags;
    std::optional<std::string> category;
  };
  // Flags decide before words do: "Groceries" with a touched ATM flag stays "Cash Withdrawal".
  // With both flags off the guess falls through to suggest_category, which finds the ATM wording
  // itself, so unticking the flag does not clear the category.
  const Case cases[] = {
      {"ATM withdrawal", {}, false, {.is_atm = true, .is_fee = false}, "Cash Withdrawal"},
      {"atm fee", {}, false, {.is_atm = false, .is_fee = true}, "Bank Fees"},
      // Touched flags stay; with both off the description's own suggestion is taken.
      {"ATM withdrawal", {}, true, {}, "Cash Withdrawal"},
      {"Groceries",
       {.is_atm = true, .is_fee = false},
       true,
       {.is_atm = true, .is_fee = false},
       "Cash Withdrawal"},
      {"Something else", {}, false, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    EntryGuess guess = guess_entry(c.description, c.flags, c.touched);
    EXPECT_EQ(guess.flags.is_atm, c.expected_flags.is_atm) << c.description;
    EXPECT_EQ(guess.flags.is_fee, c.expected_flags.is_fee) << c.description;
    EXPECT_EQ(guess.category, c.category) << c.description;
  }
}

TEST(ReferenceLists, MergeCategories) {
  // "Food" is built in, "" is dropped and the second "Alpha" is a repeat, which leaves three
  // names. Sorting by character code puts upper case before lower, hence "zeta" last.
  EXPECT_EQ(merge_categories({"zeta", "Alpha", "Food", ""}, {"Beta", "Alpha"}),
            with_built_ins(CATEGORIES, {"Alpha", "Beta", "zeta"}));
  EXPECT_EQ(merge_categories({}), with_built_ins(CATEGORIES, {}));
}

TEST(ReferenceLists, MergeStoresAndKnownStores) {
  Names merged = merge_stores({"  my shop ", "Spar"}, {"my shop"});
  // Stops the test on a wrong size, because std::equal below reads STORES.size() items from
  // `merged` without checking its end. Only one name is added: both spellings trim to "my shop",
  // and "Spar" is built in.
  ASSERT_EQ(merged.size(), STORES.size() + 1);
  EXPECT_TRUE(std::equal(STORES.begin(), STORES.end(), merged.begin()));
  EXPECT_EQ(merged.back(), "my shop");
  EXPECT_EQ(merge_stores({"b shop", "", " "}, {"a shop"}).back(), "a shop");  // given order kept

  EXPECT_TRUE(is_known_store("Pick n Pay", {}));
  EXPECT_FALSE(is_known_store("pick n pay", {}));
  EXPECT_TRUE(is_known_store("Corner Cafe", {"Corner Cafe"}));

  const std::vector<StoreChoice> choices =
      store_choices({" my shop ", "Spar"}, {"old shop", "Spar"});
  // Two names follow the built-ins, "my shop" and "old shop"; "Spar" adds nothing from either
  // list. The size must hold before the indexing below.
  ASSERT_EQ(choices.size(), STORES.size() + 2);
  for (std::size_t i = 0; i < STORES.size(); ++i) EXPECT_TRUE(choices[i].known) << STORES[i];
  EXPECT_EQ(choices[STORES.size()].name, "my shop");  // trimmed, so not the stored name
  EXPECT_FALSE(choices[STORES.size()].known);
  EXPECT_EQ(choices.back().name, "old shop");
  EXPECT_FALSE(choices.back().known);
}

TEST(ReferenceLists, ParseStringList) {
  // The number and the null are skipped without spoiling the list. The parentheses around
  // Names{"a", "b"} keep the macro from splitting its argument at the comma.
  EXPECT_EQ(parse_string_list(R"([1, "a", null, "b"])"), (Names{"a", "b"}));
  EXPECT_EQ(parse_string_list(R"({"a": "b"})"), Names{});
  EXPECT_EQ(parse_string_list("not json"), Names{});
  EXPECT_EQ(parse_string_list(""), Names{});
  EXPECT_EQ(parse_string_list(std::nullopt), Names{});
}

TEST(ReferenceLists, TitleCase) {
  // The lone "n" is a word too, so the result differs from the store name "Pick n Pay".
  EXPECT_EQ(title_case("  pICK   n  PAY "), "Pick N Pay");
  EXPECT_EQ(title_case(""), "");
  // Accented and non-Latin letters keep their letters and change case.
  EXPECT_EQ(title_case("émile's CAFÉ"), "Émile's Café");
  EXPECT_EQ(title_case("ÖLBERG\u00a0straße"), "Ölberg Straße");  // a no-break space splits words
  // The last sigma takes its word-final form, so lower case depends on a letter's place in the
  // word, not on the letter alone.
  EXPECT_EQ(title_case("ΟΔΟΣ"), "Οδος");
}

TEST(ReferenceLists, Purposes) {
  std::vector<AccountPurpose> merged =
      merge_purposes({"savings", " Emergency ", "Holiday", "holiday", ""});
  // Of five names two survive: "savings" matches a built-in label, "holiday" repeats "Holiday" and
  // "" is dropped. The indexes 9 and 10 below rely on nine built-in purposes and move when one is
  // added.
  ASSERT_EQ(merged.size(), ACCOUNT_PURPOSES.size() + 2);
  // Compared with labels, not values: "savings" is the label "Savings", "Emergency" is not
  // "Emergency Fund".
  EXPECT_EQ(merged[9], (AccountPurpose{"Emergency", "Emergency"}));
  EXPECT_EQ(merged[10], (AccountPurpose{"Holiday", "Holiday"}));

  EXPECT_EQ(purpose_label("tfsa"), "TFSA");
  EXPECT_EQ(purpose_label("Holiday", {"Holiday"}), "Holiday");
  // An unknown value is answered as it stands, so a purpose no longer in the lists still shows
  // some text.
  EXPECT_EQ(purpose_label("gone"), "gone");
  EXPECT_EQ(purpose_label(std::nullopt), std::nullopt);
  EXPECT_EQ(purpose_label(""), std::nullopt);
}

}  // namespace
}  // namespace quor
