/*
 * Tests the editor's reading of splits and then whole saves against a test database. The save
 * tests cover refusals by message, the exact stored text of a new preset, and edits made on an
 * outdated or missing preset. Refusals come back in two ways: failed checks as check_message,
 * version conflicts as the text that refusal_of returns.
 */
#include "core/distribution/allocation_preset_editor.h"

#include "core/database/database_test_fixture.h"
#include "core/distribution/distribution_texts.h"
#include "core/sqlite/json_values.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

namespace texts = distribution_texts;
using testing::refusal_of;
using Splits = std::vector<DistributionRow>;

DistributionRow pct(std::int64_t card, std::string value) {
  return {card, ShareMode::percent, std::move(value)};
}

DistributionRow fixed(std::int64_t card, std::string value) {
  return {card, ShareMode::amount, std::move(value)};
}

TEST(AllocationPresetEditor, ReadsSplitsAsTheEditorDoes) {
  struct Case {
    DistributionRow split;
    double value;
  };
  // The same text "12.5" appears in both modes because they read it differently: 12 as a percent,
  // 12.5 as a fixed amount.
  const Case cases[] = {
      {pct(1, "12.5"), 12},     {pct(1, " 40"), 40}, {pct(1, ""), 0},    {pct(1, "-5"), -5},
      {fixed(1, "12.5"), 12.5}, {fixed(1, ""), 0},   {fixed(1, "."), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(edited_split_value(c.split), c.value) << c.split.value;
  // Only splits worth something count: 105 % and -5 % make 105 %, not 100 %.
  EXPECT_EQ(edited_percent_total({pct(1, "105"), pct(1, "-5"), fixed(1, "50")}), 105);
}

using AllocationPresetSaves = testing::DatabaseTest;

TEST_F(AllocationPresetSaves, FiveTestsInOrder) {
  std::int64_t a = card("A"), b = card("B");
  // An id that belongs to neither of the two cards just added.
  const std::int64_t gone = 99;
  struct Case {
    std::string name;
    Splits splits;
    std::string refusal;
  };
  // Where it can, a case is valid for the other tests, so that only the expected one can refuse
  // it. The too-large amount, for example, stands beside a full 100 %, and the fixed 0 on the
  // missing card is not negative and so gets as far as the card test.
  const Case cases[] = {
      {"  ", {pct(a, "100")}, texts::kNameRequired},
      {"P", {pct(a, "0"), fixed(b, "")}, texts::kNoSplit},
      {"P", {pct(a, "100"), fixed(b, "2000000000000")}, "Amount is too large."},
      // A removed card blocks the save even when its split is worth nothing.
      {"P", {pct(a, "100"), fixed(gone, "0")}, texts::kRemovedCard},
      {"P", {pct(a, "40"), pct(b, "50")}, "Percentage splits must total 100% (currently 90%)"},
      // A minus typed, or a fixed amount that is no number, is refused, never left out.
      {"P", {pct(a, "105"), pct(b, "-5")}, texts::kNegativeSplit},
      {"P", {pct(a, "100"), fixed(b, "-5")}, texts::kNegativeSplit},
      {"P", {pct(a, "100"), fixed(b, ".")}, texts::kNegativeSplit},
      {"P",
       {fixed(a, "1000"), pct(a, "60"), pct(b, "50")},
       "Percentage splits total 110% \u2014 cannot exceed 100%"},
      // The sum reads as every number on the pages does, thousands grouped.
      {"P",
       {pct(a, "1000"), pct(b, "50")},
       "Percentage splits must total 100% (currently 1\u00a0050%)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(save_allocation_preset(db, std::nullopt, c.name, c.splits).check_message, c.refusal);
  // One count after the loop covers all the cases, as they share the same database and none may
  // have stored a row.
  EXPECT_EQ(select_value(db, "SELECT COUNT(*) FROM allocation_presets"), SqlValue(std::int64_t{0}));
}

TEST_F(AllocationPresetSaves, StoresTheSplitsWorthSomething) {
  std::int64_t a = card("A"), b = card("B");
  // 60 and 30 make only 90 %, which is allowed because a fixed amount is present. "30.7" is stored
  // as 30 and the "0" split is dropped. Card A holds both an amount and a percent, which stay two
  // separate entries in the order given.
  Splits splits = {fixed(a, "1000"), pct(a, "60"), pct(b, "30.7"), pct(b, "0")};
  EXPECT_TRUE(save_allocation_preset(db, std::nullopt, " Salary ", splits).created);
  std::string stored = R"([{"accountId":)" + std::to_string(a) +
                       R"(,"amount":1000},{"accountId":)" + std::to_string(a) +
                       R"(,"percent":60},{"accountId":)" + std::to_string(b) + R"(,"percent":30}])";
  // Joining name and splits in the query checks the trimmed name and the JSON text in a single
  // comparison.
  EXPECT_EQ(select_value(db, "SELECT name || splits FROM allocation_presets"),
            SqlValue("Salary" + stored));

  const std::int64_t id =
      std::get<std::int64_t>(select_value(db, "SELECT id FROM allocation_presets"));
  // The id and its current version stand for the preset as the editor has just shown it, so the
  // save below counts as an up-to-date edit.
  const ShownRecord shown{id, current_version(db, records::allocation_preset, id)};
  PresetSave update = save_allocation_preset(db, shown, "Renamed", {pct(b, "100")});
  EXPECT_EQ(update.check_message, std::nullopt);
  EXPECT_FALSE(update.created);
}

// An edit made on the preset as the editor showed it: once the preset changed or went, the save
// is refused before its tests, and nothing is stored.
TEST_F(AllocationPresetSaves, AnEditOfAnOlderPresetIsRefused) {
  std::int64_t a = card("A");
  save_allocation_preset(db, std::nullopt, "Salary", {pct(a, "100")});
  const std::int64_t id =
      std::get<std::int64_t>(select_value(db, "SELECT id FROM allocation_presets"));
  const ShownRecord shown{id, current_version(db, records::allocation_preset, id)};
  // This save still matches the version in `shown` and goes through. It changes the preset, so
  // from here on `shown` is outdated, which the first case below depends on.
  save_allocation_preset(db, shown, "Salary split", {pct(a, "100")});
  const std::string stored = select_records(db, "SELECT * FROM allocation_presets").dump();
  const std::pair<ShownRecord, const char*> cases[] = {
      {shown, records::allocation_preset.changed},
      {{id + 1, 1}, records::allocation_preset.gone},
  };
  for (const auto& [edited, refusal] : cases) {
    EXPECT_EQ(refusal_of([&] { save_allocation_preset(db, edited, "Renamed", {pct(a, "100")}); }),
              refusal);
    // A blank name with no splits would fail the name test first. Getting the version refusal
    // instead proves that the preset is checked before the input.
    EXPECT_EQ(refusal_of([&] { save_allocation_preset(db, edited, " ", {}); }), refusal);
  }
  // Comparing full dumps from before and after shows that no column of any row was touched by the
  // refused saves.
  EXPECT_EQ(select_records(db, "SELECT * FROM allocation_presets").dump(), stored);
}

}  // namespace
}  // namespace quor
