/*
 * Checks how an income is previewed and moved across cards by a saved preset. Tests save a preset,
 * build the request a dialog would send from its preview, and then apply it against the fixture's
 * database. The resulting transaction rows or the refusal text are compared with what is expected.
 * A request carries the preset's version and the previewed cards, so the later tests change the
 * database after building it and expect a refusal that leaves no new rows.
 */
#include "core/distribution/income_allocation.h"

#include "core/database/database_test_fixture.h"
#include "core/distribution/distribution_texts.h"
#include "core/sqlite/json_values.h"
#include "core/store/references.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace quor {
namespace {

using testing::refusal_of;

// The text of the trigger that fail_writes puts in, as SQLite reports it.
constexpr const char* kRefused = "error returned from database: (code: 1811) refused";

// The card id is turned into a double because AllocationSplit keeps it as one, and the amount
// stays empty, so the split is worth its share of the income.
AllocationSplit pct(std::int64_t card, double percent) {
  return {static_cast<double>(card), percent, std::nullopt};
}

// The counterpart of pct: the percentage stays empty, so the split does not depend on the income's
// size.
AllocationSplit fixed(std::int64_t card, double amount) {
  return {static_cast<double>(card), std::nullopt, amount};
}

// Starts each test with four named cards, whose ids the presets and requests refer to. The base
// SetUp must run first, since card() needs the open database.
class IncomeAllocation : public testing::DatabaseTest {
 protected:
  std::int64_t salary = 0, save = 0, bills = 0, fun = 0;

  void SetUp() override {
    DatabaseTest::SetUp();
    salary = card("Salary");
    save = card("Savings");
    bills = card("Bills");
    fun = card("Fun");
  }

  // The list is ordered by created_at and then by id, so among presets made at the same moment the
  // last one is the one just inserted. Its version is kept with its id for the later check.
  ShownRecord preset(const std::string& name, const std::vector<AllocationSplit>& splits) {
    create_allocation_preset(db, name, splits);
    const AllocationPreset made = list_allocation_presets(db).back();
    return {made.id, made.version};
  }

  // The request the dialog sends for the preset as shown: its preview's cards with it.
  AllocationRequest request(const ShownRecord& shown, std::int64_t source, double amount,
                            std::optional<ShownRecord> income = std::nullopt) {
    // If no listed preset has the shown id, this list stays empty.
    std::vector<std::int64_t> cards;
    for (const PresetPreview& p : allocation_previews(db, amount))
      if (p.preset.id == shown.id)
        for (const AllocationLine& line : p.preview.lines) cards.push_back(line.account_id);
    return {shown, cards, source, amount, "2026-02-25", income};
  }

  // Ordered by id, so the rows come in the order they were inserted and can be checked by
  // position.
  Json legs() {
    return select_records(db,
                          "SELECT date, description, account_id, amount FROM transactions"
                          " ORDER BY id");
  }
};

TEST_F(IncomeAllocation, PreviewsInCents) {
  struct Line {
    double amount;
    double percent;
    bool fixed;
  };
  struct Case {
    double income;
    std::vector<AllocationSplit> splits;
    std::vector<Line> lines;
    double unallocated;
  };
  const std::int64_t gone = card("Closed");  // deleted once a preset that names it is saved
  // In the first case 33% of 100.01 is 33.0033, which becomes 33.00, and 34% is 34.0034, which
  // becomes 34.00; the remaining cent is reported as unallocated. In the last case 33.333 becomes
  // 33.33, its percentage 3.333 becomes 3.33, and 1000 - 33.33 leaves 966.67.
  const Case cases[] = {
      {100.01,
       {pct(save, 33), pct(bills, 33), pct(fun, 34)},
       {{33, 33, false}, {33, 33, false}, {34, 34, false}},
       0.01},
      {10000,
       {fixed(save, 3000), pct(bills, 20), pct(fun, 50)},
       {{3000, 30, true}, {2000, 20, false}, {5000, 50, false}},
       0},
      // More than the income: the shortfall is signed.
      {2000, {fixed(save, 3000)}, {{3000, 150, true}}, -1000},
      // A removed card and a split worth nothing give no line.
      {1000, {pct(gone, 50), pct(bills, 0), fixed(fun, 0), pct(save, 50)}, {{500, 50, false}}, 500},
      {1000, {fixed(save, 33.333)}, {{33.33, 3.33, true}}, 966.67},
  };
  for (const Case& c : cases) {
    create_allocation_preset(db, "P", c.splits);
    // The card is deleted after the preset is saved, because saving a preset that names a missing
    // card is refused.
    if (std::any_of(c.splits.begin(), c.splits.end(),
                    [&](const AllocationSplit& s) { return s.account_id == gone; }))
      execute(db, "DELETE FROM accounts WHERE id = ?", {gone});
    // Presets of earlier cases stay in the table, all with the same name, so the case's own one is
    // taken from the end of the list.
    AllocationPreview preview = allocation_previews(db, c.income).back().preview;
    // Stops the test here on a mismatch, since the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(preview.lines.size(), c.lines.size()) << c.income;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_DOUBLE_EQ(preview.lines[i].amount, c.lines[i].amount) << c.income;
      EXPECT_DOUBLE_EQ(preview.lines[i].percent, c.lines[i].percent) << c.income;
      EXPECT_EQ(preview.lines[i].fixed, c.lines[i].fixed) << c.income;
    }
    EXPECT_DOUBLE_EQ(preview.unallocated, c.unallocated) << c.income;
  }
}

TEST_F(IncomeAllocation, AppliesWithTheIncomesDate) {
  ShownRecord id = preset("Salary split", {pct(save, 33), pct(bills, 33), pct(fun, 34)});
  AllocationApplied applied = apply_allocation(db, request(id, salary, 100.01));
  EXPECT_DOUBLE_EQ(applied.moved, 100);
  EXPECT_EQ(applied.accounts, 3);
  Json rows = legs();
  // Three shares give six rows, two for each card that receives money. The last row is the one
  // booked on the third card, with 34% of 100.01 cut to 34.00 and the request's date.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[5], (Json{{"date", "2026-02-25"},
                           {"description", "Allocation: Salary split"},
                           {"account_id", fun},
                           {"amount", 34.0}}));
}

TEST_F(IncomeAllocation, TheOwnCardAndRemovedCardsAreNotMoved) {
  std::int64_t gone = card("Gone");
  ShownRecord id = preset("Mixed", {pct(salary, 50), pct(gone, 20), pct(save, 30)});
  execute(db, "DELETE FROM accounts WHERE id = ?", {gone});
  // The own card is previewed but neither moved nor counted; the removed one is left out.
  AllocationPreview preview = allocation_previews(db, 1000).at(0).preview;
  EXPECT_EQ(preview.lines.size(), 2u);
  // Of 1000, half is assigned to the income's own card and 20% to the removed one, so 30% for one
  // card is left: 300 moved, one account, two rows.
  AllocationApplied applied = apply_allocation(db, request(id, salary, 1000));
  EXPECT_DOUBLE_EQ(applied.moved, 300);
  EXPECT_EQ(applied.accounts, 1);
  EXPECT_EQ(legs().size(), 2u);
}

TEST_F(IncomeAllocation, RefusalsAndFailuresWriteNothing) {
  ShownRecord id = preset("Split", {pct(save, 50), pct(bills, 50)});
  // The request is built with a valid date and then altered, so the date is the one thing wrong
  // with it. February 30 has the right shape but is not a day of the calendar.
  AllocationRequest bad_date = request(id, salary, 100);
  bad_date.date = "2026-02-30";
  EXPECT_EQ(refusal_of([&] { apply_allocation(db, bad_date); }),
            "Date must be a date written YYYY-MM-DD, not \"2026-02-30\"");
  // The trigger refuses rows of the second split's card, so the empty list below also shows that
  // nothing booked for the first card remains.
  fail_writes("transactions", "INSERT", "NEW.account_id = " + std::to_string(bills));
  EXPECT_EQ(refusal_of([&] { apply_allocation(db, request(id, salary, 100)); }), kRefused);
  EXPECT_EQ(legs(), Json::array());
}

// The preset and its cards as the dialog showed them: a preset changed or deleted meanwhile, the
// income's card or a card of the preview deleted meanwhile, is refused and nothing is written.
TEST_F(IncomeAllocation, OnlyThePresetAsShownIsApplied) {
  const std::int64_t closed = card("Closed");
  ShownRecord id = preset("Split", {pct(save, 50), pct(closed, 50)});
  // Built once, before any change, and reused for every case, just as a dialog left open would
  // hold on to it.
  const AllocationRequest shown = request(id, salary, 1000);
  struct Case {
    const char* what;
    std::function<void()> meanwhile;
    std::string refusal;
  };
  const Case cases[] = {
      {"a card of the preview deleted",
       [&] { execute(db, "DELETE FROM accounts WHERE id = ?", {closed}); }, kCardGone},
      {"the income's card deleted",
       [&] { execute(db, "DELETE FROM accounts WHERE id = ?", {salary}); }, kCardGone},
      {"the preset changed", [&] { execute(db, "UPDATE allocation_presets SET name = 'Other'"); },
       records::allocation_preset.changed},
      {"the preset deleted", [&] { execute(db, "DELETE FROM allocation_presets"); },
       records::allocation_preset.gone},
  };
  // Each change is undone before the next case.
  for (const Case& c : cases) {
    // ROLLBACK TO undoes the change but leaves the savepoint open, so RELEASE has to follow before
    // the next case opens one with the same name.
    execute(db, "SAVEPOINT meanwhile");
    c.meanwhile();
    EXPECT_EQ(refusal_of([&] { apply_allocation(db, shown); }), c.refusal) << c.what;
    EXPECT_EQ(legs(), Json::array()) << c.what;
    execute(db, "ROLLBACK TO meanwhile");
    execute(db, "RELEASE meanwhile");
  }
  // The same request goes through once the changes are undone, 500 to each card, so the refusals
  // above came from the changes and not from the request.
  EXPECT_DOUBLE_EQ(apply_allocation(db, shown).moved, 1000);
}

// An income deleted or changed in another window after its dialog opened is not allocated; the
// income as shown still is.
TEST_F(IncomeAllocation, OnlyTheIncomeAsShownIsAllocated) {
  ShownRecord id = preset("Split", {pct(save, 50), pct(bills, 50)});
  const std::int64_t row = execute(db,
                                   "INSERT INTO transactions (date, description, amount, type,"
                                   " account_id) VALUES ('2026-02-25', 'Pay', 1000, 'income', ?)",
                                   {salary})
                               .last_insert_id;
  // The version is read before the update below, which makes this the income as an outdated dialog
  // knows it.
  const ShownRecord shown{row, current_version(db, records::transaction, row)};
  execute(db, "UPDATE transactions SET amount = 2000 WHERE id = ?", {row});
  // The income itself is a transaction row, so the later comparison is with this snapshot and not
  // with an empty list.
  const Json before = legs();
  EXPECT_EQ(refusal_of([&] { apply_allocation(db, request(id, salary, 1000, shown)); }),
            records::transaction.changed);
  // No transaction has the id 999, so this is refused as gone and not as changed.
  EXPECT_EQ(refusal_of([&] {
              apply_allocation(db, request(id, salary, 1000, ShownRecord{999, 1}));
            }),
            records::transaction.gone);
  EXPECT_EQ(legs(), before);
  // Reading the version again after the update gives a request that matches the row, and the new
  // amount of 2000 is moved in two halves.
  const ShownRecord now{row, current_version(db, records::transaction, row)};
  EXPECT_DOUBLE_EQ(apply_allocation(db, request(id, salary, 2000, now)).moved, 2000);
}

}  // namespace
}  // namespace quor
