/*
 * Runs the figures, the saves and the windfall presets against a test database with three cards,
 * then reads the stored transfer legs or presets back. Refusals take two forms: a failed check is
 * returned as a message, while a card that is gone or a write that fails is thrown and caught with
 * refusal_of. Saves within one test build on each other, since each transfer changes the balance
 * that the next distribution must be shown. Tables of cases run against the same cards, which
 * works because a refused case writes nothing.
 */
#include "core/distribution/fund_distribution.h"

#include "core/database/database_test_fixture.h"
#include "core/distribution/distribution_texts.h"
#include "core/distribution/presets.h"
#include "core/money/money_format.h"
#include "core/sqlite/json_values.h"
#include "core/store/references.h"

#include <functional>

#include <gtest/gtest.h>

namespace quor {
namespace {

namespace texts = distribution_texts;
using testing::refusal_of;

// The text of the trigger that fail_writes puts in, as SQLite reports it.
constexpr const char* kRefused = "error returned from database: (code: 1811) refused";

// Shares are given as text, the way a dialog passes them on, so the tests also cover the reading
// of typed values.
DistributionRow percent(std::int64_t card, std::string value) {
  return {card, ShareMode::percent, std::move(value)};
}

DistributionRow amount(std::int64_t card, std::string value) {
  return {card, ShareMode::amount, std::move(value)};
}

class FundDistribution : public testing::DatabaseTest {
 protected:
  std::int64_t a = 0, b = 0, c = 0;

  // The base set-up runs first, as the cards are created in its database. A starts with 1,000, the
  // figure that the distribution tests calculate from.
  void SetUp() override {
    DatabaseTest::SetUp();
    a = card("A", 1000);
    b = card("B");
    c = card("C");
  }

  // Every transfer leg: date, description, card, amount.
  Json legs() {
    // Ordering by id gives the legs in the order they were written: for each share the source's
    // leg, then the destination's. The tests compare whole lists and pick legs by index, so they
    // depend on it.
    return select_records(db,
                          "SELECT date, description, account_id, amount FROM transactions"
                          " WHERE type = 'transfer' ORDER BY id");
  }

  // The amount is signed: negative on the card the money leaves, positive on the one it reaches.
  static Json leg(const char* date, const char* description, std::int64_t card, double amount) {
    return {{"date", date}, {"description", description}, {"account_id", card}, {"amount", amount}};
  }
};

TEST_F(FundDistribution, DistributesTheBalanceShareByShare) {
  // The shown balance of 999.995 equals the stored 1,000 once both are taken to cents, so the
  // later save accepts it.
  DistributeRequest request{
      a, {percent(b, "30"), amount(c, "200"), percent(1, "0")}, "  ", 999.995};
  DialogFigures f = distribute_figures(db, request);
  // 30 % of 1,000 is 300, and with the fixed 200 that moves 500 and leaves 500. The fixed 200
  // counts as 20 %, which makes the 50 % in the warning.
  EXPECT_DOUBLE_EQ(f.remaining_amount, 500);
  EXPECT_TRUE(f.ready);
  EXPECT_EQ(f.warning, "Percentages add up to 50%. 50% stays on A.");

  // The row at 0 writes nothing; a blank note is "Distribution".
  EXPECT_EQ(distribute_funds(db, request, "2026-03-31").transfers, 2);
  EXPECT_EQ(legs(), (Json{leg("2026-03-31", "Distribution", a, -300),
                          leg("2026-03-31", "Distribution", b, 300),
                          leg("2026-03-31", "Distribution", a, -200),
                          leg("2026-03-31", "Distribution", c, 200)}));

  request.note = " Payday ";
  request.rows = {percent(b, "10")};
  // The first save took 500 off A, so the shown balance has to follow. With the old figure this
  // save would be refused as changed.
  request.shown_balance = 500;
  distribute_funds(db, request, "2026-04-01");  // 10 % of the 500 left
  EXPECT_EQ(legs().back(), leg("2026-04-01", "Payday", b, 50));
}

TEST_F(FundDistribution, AmountsThatAddUpExactlyEmptyTheCard) {
  // Cents such as 30.01 and 70.01 have no exact binary form, so their sum may miss 100.02 by a
  // tiny fraction. The figures must still show exactly 0 left and no warning, and the save must
  // not take the total as above the balance.
  std::int64_t source = card("Source", 100.02);
  DistributeRequest request{source, {amount(b, "30.01"), amount(c, "70.01")}, "", std::nullopt};
  DialogFigures f = distribute_figures(db, request);
  EXPECT_TRUE(f.ready);
  EXPECT_EQ(f.remaining_amount, 0);
  EXPECT_EQ(f.warning, std::nullopt);
  EXPECT_EQ(distribute_funds(db, request, "2026-03-31").transfers, 2);
  // Index 3 is the destination leg of the second share. It keeps the typed 70.01, with no cent
  // shifted to make the total fit.
  EXPECT_EQ(legs()[3]["amount"], 70.01);
}

TEST_F(FundDistribution, SourceChecksComeFirst) {
  std::int64_t empty = card("Empty", 0);
  std::int64_t owing = card("Owing", -50);
  struct Case {
    std::optional<std::int64_t> source;
    std::vector<DistributionRow> rows;
    std::optional<double> shown_balance;
    std::string refusal;
  };
  // Built with format_money so the expected text follows the app's money format instead of
  // repeating it.
  const std::string changed = "The balance of A changed to " + format_money(1000, "ZAR") +
                              "; check the amounts and distribute again.";
  // The cases also fix which check wins. One cent of difference is enough for a changed balance,
  // and that comes before the positive-balance check: Owing, at -50 but shown as 20, is reported
  // as changed, while Empty, shown correctly as 0, is reported as not positive. A row on the
  // source card is refused even at 0, where it would move nothing.
  const Case cases[] = {
      {std::nullopt, {percent(b, "10")}, std::nullopt, texts::kChooseSource},
      // Another window added or spent meanwhile: the shares the dialog showed are off.
      {a, {percent(b, "50")}, 1000.01, changed},
      {a, {percent(b, "50")}, 0, changed},
      {owing,
       {percent(b, "50")},
       20,
       "The balance of Owing changed to -" + format_money(50, "ZAR") +
           "; check the amounts and distribute again."},
      {empty, {percent(b, "10")}, 0, texts::kSourceNotPositive},
      {a, {percent(b, "10"), percent(a, "10")}, 1000, texts::kDistributeToItself},
      {a, {amount(a, "0")}, std::nullopt, texts::kDistributeToItself},
      {a, {{std::nullopt, ShareMode::percent, "10"}}, std::nullopt, texts::kNoDestination},
      {a, {amount(b, "1000.5")}, std::nullopt, texts::kAmountAboveBalance},
  };
  // Every case gets the same date and an empty note, so only the source, the rows and the shown
  // balance decide the message.
  for (const Case& k : cases)
    EXPECT_EQ(
        distribute_funds(db, {k.source, k.rows, "", k.shown_balance}, "2026-03-31").check_message,
        k.refusal);
  EXPECT_EQ(legs(), Json::array());
}

// A card the dialog chose that another window deleted meanwhile is named as gone, whichever
// role it has; "Choose ..." is only for a card not chosen at all. Nothing is written.
TEST_F(FundDistribution, ACardGoneMeanwhileIsNamed) {
  // The shown balance of 500 used below is what the card held before it was deleted, so the
  // refusal has to come from the missing card and not from a wrong figure.
  const std::int64_t gone = card("Gone", 500);
  execute(db, "DELETE FROM accounts WHERE id = ?", {gone});
  // Each save is wrapped in a function so that refusal_of can run it and catch the text it throws.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"distribute from it",
       [&] {
         distribute_funds(db, {gone, {percent(b, "10")}, "", 500}, "2026-03-31");
       }},
      {"distribute to it",
       [&] {
         distribute_funds(db, {a, {percent(gone, "10")}, "", 1000}, "2026-03-31");
       }},
      {"a windfall landed in it",
       [&] {
         allocate_windfall(db, {gone, "100", {percent(b, "10")}}, "2026-03-31");
       }},
      {"a windfall's slice to it",
       [&] {
         allocate_windfall(db, {a, "100", {percent(gone, "10")}}, "2026-03-31");
       }},
      {"a windfall preset naming it",
       [&] {
         save_windfall_preset(db, "Bonus", {a, "100", {percent(gone, "10")}});
       }},
  };
  // The label is printed on a mismatch, since the expected text is the same for all the cases.
  for (const auto& [what, save] : cases) EXPECT_EQ(refusal_of(save), kCardGone) << what;
  EXPECT_EQ(legs(), Json::array());
  EXPECT_TRUE(list_windfall_presets(db).empty());
}

TEST_F(FundDistribution, AFailedShareLeavesNoTransfer) {
  // The trigger refuses only legs on C, and B's row comes first, so B's share is already written
  // when C's fails. An empty list afterwards shows that the finished share was undone too.
  fail_writes("transactions", "INSERT", "NEW.account_id = " + std::to_string(c));
  DistributeRequest request{a, {percent(b, "30"), percent(c, "30")}, "", 1000};
  EXPECT_EQ(refusal_of([&] { distribute_funds(db, request, "2026-03-31"); }), kRefused);
  EXPECT_EQ(legs(), Json::array());
  // The trigger is still in place, and the undone distribution left A as it was, so the windfall
  // meets the same failure halfway.
  WindfallRequest windfall{a, "100", {percent(b, "30"), percent(c, "30")}};
  EXPECT_EQ(refusal_of([&] { allocate_windfall(db, windfall, "2026-03-31"); }), kRefused);
  EXPECT_EQ(legs(), Json::array());
}

TEST_F(FundDistribution, AWindfallLeavesTheLandedCardsRowOut) {
  // A row on the landed card, left from before the card was changed, is dropped.
  WindfallRequest request{a, "5000", {percent(a, "50"), percent(b, "40")}};
  // The base stays the full 5,000 after A's row is dropped, so B gets 40 % of 5,000, which is
  // 2,000. A holds only 1,000 here: a windfall is measured against the amount received, not the
  // card's balance.
  EXPECT_EQ(allocate_windfall(db, request, "2026-03-31").base, 5000);
  EXPECT_EQ(legs(), (Json{leg("2026-03-31", "Windfall allocation", a, -2000),
                          leg("2026-03-31", "Windfall allocation", b, 2000)}));

  struct Case {
    WindfallRequest request;
    std::string refusal;
  };
  // With A as the landed card, a single row on A leaves no destination once it is dropped. In the
  // last case 2,500 of 5,000 counts as 50 %, which with the 60 % makes 110 %.
  const Case cases[] = {
      {{std::nullopt, "5000", {percent(b, "40")}}, texts::kChooseLanded},
      {{a, "", {percent(b, "40")}}, texts::kNoWindfallAmount},
      {{a, "0", {percent(b, "40")}}, texts::kNoWindfallAmount},
      {{a, "2000000000000", {percent(b, "40")}}, "Amount is too large."},
      {{a, "5000", {percent(a, "40")}}, texts::kNoOtherDestination},
      {{a, "5000", {amount(b, "6000")}}, texts::kSliceAboveAmount},
      {{a, "5000", {percent(b, "60"), amount(c, "2500")}},
       "Percentages add up to 110% - keep them at 100% or less."},
  };
  for (const Case& k : cases)
    EXPECT_EQ(allocate_windfall(db, k.request, "2026-03-31").check_message, k.refusal);
}

TEST_F(FundDistribution, WindfallFiguresAndWarnings) {
  // 40 % of 5,000 is 2,000, and with the fixed 500 that moves 2,500, leaving the other half on the
  // landed card.
  DialogFigures f = windfall_figures(db, {a, "5000", {percent(b, "40"), amount(c, "500")}});
  EXPECT_EQ(f.base, 5000);
  EXPECT_EQ(f.remaining_amount, 2500);
  EXPECT_TRUE(f.ready);
  EXPECT_EQ(f.warning, "50% (" + format_money(2500, "ZAR") + ") stays on the source card.");
  f = windfall_figures(db, {a, "5000", {percent(b, "70"), percent(c, "40")}});
  EXPECT_EQ(f.warning, "Slices add up to 110% of the amount - reduce them to 100% or less.");
  // 110 % would move 5,500 of 5,000. What remains is held at 0 instead of showing -500.
  EXPECT_EQ(f.remaining_amount, 0);
  // Without an amount nothing is ready, and the percentages still add up.
  f = windfall_figures(db, {a, "", {percent(b, "40")}});
  EXPECT_FALSE(f.ready);
  EXPECT_EQ(f.shares.total_percent, 40);
}

TEST_F(FundDistribution, WindfallPresetsKeepPercentages) {
  // The first two saves each break one rule, first the missing amount and then the blank name, so
  // each message is tested on its own.
  WindfallRequest request{a, "", {amount(b, "500"), percent(a, "10"), percent(c, "0")}};
  EXPECT_EQ(save_windfall_preset(db, "Bonus", request), texts::kAmountFirst);
  request.amount = "2000";
  EXPECT_EQ(save_windfall_preset(db, " ", request), texts::kNameRequired);
  // R500 of 2,000 is 25 %; the landed card's valid row is kept, the row at 0 is not.
  EXPECT_EQ(save_windfall_preset(db, " Bonus ", request), std::nullopt);
  WindfallPreset saved = list_windfall_presets(db).at(0);
  EXPECT_EQ(saved.name, "Bonus");
  // Allocations hold the card id as a double, hence the casts. They keep the order of the rows, B
  // before A.
  EXPECT_EQ(saved.allocations, (std::vector<WindfallAllocation>{{static_cast<double>(b), 25},
                                                                {static_cast<double>(a), 10}}));
}

}  // namespace
}  // namespace quor
