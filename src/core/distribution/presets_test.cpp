/*
 * Checks that stored preset lists are read leniently while writes are strict. The first tests feed
 * text straight to the two parsers. The others use a database, where presets are saved, damaged or
 * changed with plain SQL, and then listed or written again through the functions under test.
 * Refused writes are compared with a snapshot of the tables taken beforehand.
 */
#include "core/distribution/presets.h"

#include "core/database/database_test_fixture.h"
#include "core/sqlite/json_values.h"

#include <functional>

namespace quor {
namespace {

TEST(PresetReading, WindfallAllocationsAreReadTolerantly) {
  using List = std::vector<WindfallAllocation>;
  struct Case {
    const char* text;
    List expected;
  };
  // Conversion follows the type of the percent: " 12.5 " is trimmed to 12.5, true counts as 1 and
  // null as 0. "ten" costs just its own item, and the bare 3 and null are skipped because they are
  // not objects.
  const Case cases[] = {
      {R"([{"accountId": 1, "percent": 60}, {"accountId": 2, "percent": 40}])", {{1, 60}, {2, 40}}},
      {R"({"accountId": 1, "percent": 60})", {}},  // not a list
      {"[{broken", {}},
      {R"([{"accountId": "3", "percent": 10}])", {}},  // the id is text
      {R"([{"accountId": 4, "percent": null}])", {{4, 0}}},
      {R"([{"accountId": 5}])", {}},  // no percent at all
      {R"([{"accountId": 6, "percent": " 12.5 "}, {"accountId": 7, "percent": "ten"}])",
       {{6, 12.5}}},
      {R"([{"accountId": 8, "percent": true}, 3, null])", {{8, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_windfall_allocations(c.text), c.expected) << c.text;
}

TEST(PresetReading, AllocationSplitsKeepOnlyNumbers) {
  // Of the five items, card 2 loses its text percent but keeps the amount, the third has no share
  // at all, the fourth has its id as text, and card 5 keeps both numbers without the note.
  std::vector<AllocationSplit> splits = parse_allocation_splits(
      R"([{"accountId": 1, "percent": 50}, {"accountId": 2, "amount": 300, "percent": "x"},
          {"accountId": 3}, {"accountId": "4", "amount": 1}, {"accountId": 5, "amount": 1,
          "percent": 2, "note": "kept out"}])");
  EXPECT_EQ(splits, (std::vector<AllocationSplit>{
                        {1, 50, std::nullopt}, {2, std::nullopt, 300}, {5, 2, 1}}));
  EXPECT_TRUE(parse_allocation_splits("null").empty());
}

using Presets = testing::DatabaseTest;

TEST_F(Presets, StoredAndListed) {
  // The fixture already has a card with id 1, so this one becomes 2 and both can be named below.
  card("Second");
  create_windfall_preset(db, "Bonus", {{1, 70}, {2, 30}});
  create_windfall_preset(db, "Broken", {});
  // Plain SQL puts in valid JSON that is not a list, which the create function could not produce.
  execute(db, "UPDATE windfall_presets SET allocations = '{\"a\":1}' WHERE name = 'Broken'");
  std::vector<WindfallPreset> windfalls = list_windfall_presets(db);
  ASSERT_EQ(windfalls.size(), 2u);
  // The order is by created_at and then by id, both descending, so two presets made at the same
  // moment still come out with the later one first.
  EXPECT_EQ(windfalls[0].name, "Broken");  // newest first
  EXPECT_TRUE(windfalls[0].allocations.empty());
  EXPECT_EQ(windfalls[1].allocations, (std::vector<WindfallAllocation>{{1, 70}, {2, 30}}));
  // Compares the stored text itself: whole percentages are written as 70, not 70.0.
  EXPECT_EQ(
      select_value(db, "SELECT allocations FROM windfall_presets WHERE name = 'Bonus'"),
      SqlValue(std::string(R"([{"accountId":1,"percent":70},{"accountId":2,"percent":30}])")));

  create_allocation_preset(db, "Salary", {{1, 80, std::nullopt}});
  create_allocation_preset(db, "Side job", {{2, std::nullopt, 500}});
  const AllocationPreset first = list_allocation_presets(db).at(0);  // oldest first
  update_allocation_preset(db, {first.id, first.version}, "Salary split",
                           {{1, 60, std::nullopt}, {2, 40, 100}});
  // The edited preset is still first, since an update leaves its creation time and id alone.
  AllocationPreset updated = list_allocation_presets(db).at(0);
  EXPECT_EQ(updated.name, "Salary split");
  EXPECT_EQ(updated.splits.size(), 2u);
}

// A preset names only cards that are there when it is saved: a card that is gone, or an id no
// card could have, is refused and nothing is written.
TEST_F(Presets, NameOnlyCardsThatAreThere) {
  create_allocation_preset(db, "Salary", {{1, 100, std::nullopt}});
  const std::string before = select_records(db, "SELECT * FROM allocation_presets").dump();
  // Card 2 was never made, 0 and -1 are below the first id, 2.5 is not whole, and the last value
  // is 2^53, far beyond the cards that exist here.
  for (double card : {2.0, 0.0, -1.0, 2.5, 9007199254740992.0}) {
    EXPECT_EQ(testing::refusal_of([&] {
                // Card 1 exists and comes first, so the refusal shows that the items after a valid
                // one are checked too.
                create_windfall_preset(db, "Bonus", {{1, 50}, {card, 50}});
              }),
              "This card no longer exists.")
        << card;
    EXPECT_EQ(testing::refusal_of([&] {
                create_allocation_preset(db, "Side", {{card, std::nullopt, 10}});
              }),
              "This card no longer exists.")
        << card;
    EXPECT_EQ(testing::refusal_of([&] {
                // {1, 1} is the preset's current id and version, so it passes the version check
                // and the refusal comes from the card.
                update_allocation_preset(db, {1, 1}, "Salary", {{card, 100, std::nullopt}});
              }),
              "This card no longer exists.")
        << card;
  }
  EXPECT_TRUE(list_windfall_presets(db).empty());
  EXPECT_EQ(select_records(db, "SELECT * FROM allocation_presets").dump(), before);
}

// A change or delete acts on the preset as its page showed it: once another window changed or
// deleted it, the write is refused and nothing is written.
TEST_F(Presets, OnlyThePresetAsShownIsChangedOrDeleted) {
  create_windfall_preset(db, "Bonus", {{1, 100}});
  create_allocation_preset(db, "Salary", {{1, 100, std::nullopt}});
  // These updates go past the preset functions, yet they raise the version from 1 to 2, which is
  // what makes {1, 1} outdated below.
  execute(db, "UPDATE windfall_presets SET name = 'Bonus split'");
  execute(db, "UPDATE allocation_presets SET name = 'Salary split'");
  const std::string before = select_records(db, "SELECT * FROM windfall_presets").dump() +
                             select_records(db, "SELECT * FROM allocation_presets").dump();
  struct Case {
    const char* what;
    std::function<void(const ShownRecord&)> write;
    const RecordKind& kind;
  };
  const Case cases[] = {
      {"delete a windfall preset", [&](auto& s) { delete_windfall_preset(db, s); },
       records::windfall_preset},
      {"edit an allocation preset",
       [&](auto& s) {
         update_allocation_preset(db, s, "Pay", {{1, 100, std::nullopt}});
       },
       records::allocation_preset},
      {"delete an allocation preset", [&](auto& s) { delete_allocation_preset(db, s); },
       records::allocation_preset},
  };
  for (const Case& c : cases) {
    // Id 1 exists with a newer version and counts as changed; id 2 was never created and counts as
    // gone.
    EXPECT_EQ(testing::refusal_of([&] { c.write({1, 1}); }), c.kind.changed) << c.what;
    EXPECT_EQ(testing::refusal_of([&] { c.write({2, 1}); }), c.kind.gone) << c.what;
  }
  EXPECT_EQ(select_records(db, "SELECT * FROM windfall_presets").dump() +
                select_records(db, "SELECT * FROM allocation_presets").dump(),
            before);
  // With the current version 2 the same deletes go through, so the refusals above were due to the
  // outdated version.
  delete_windfall_preset(db, {1, 2});
  delete_allocation_preset(db, {1, 2});
  EXPECT_TRUE(list_windfall_presets(db).empty());
  EXPECT_TRUE(list_allocation_presets(db).empty());
}

}  // namespace
}  // namespace quor
