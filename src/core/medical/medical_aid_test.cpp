/*
 * These tests follow a tax year's setting from unsaved through insert, update and delete, then try
 * writes from outdated states. They rely on the row's version starting at 1 and rising with each
 * update, even one made by plain SQL.
 */
#include "core/medical/medical_aid.h"
#include "core/database/database_test_fixture.h"

namespace quor {
namespace {

using MedicalAid = testing::DatabaseTest;

TEST_F(MedicalAid, MedicalAidKeepsOneSettingPerTaxYear) {
  EXPECT_EQ(get_medical_aid_config(db, "2025/2026"), std::nullopt);
  const ShownRecord first =
      save_medical_aid_config(db, "2025/2026", std::nullopt, 2, 3500, std::nullopt);
  EXPECT_EQ(first.version, 1);
  // Plants an old timestamp, so the later check can see the save renew it without waiting for the
  // clock. This update also raises the version from 1 to 2, which is why the next save shows
  // version 2 and gets 3 back.
  execute(db, "UPDATE medical_aid_config SET updated_at = '2000-01-01 00:00:00'");
  const ShownRecord second =
      save_medical_aid_config(db, "2025/2026", ShownRecord{first.id, 2}, 3, 4200, "Spouse added");
  EXPECT_EQ(second.version, 3);
  EXPECT_EQ(std::get<std::int64_t>(select_value(db, "SELECT COUNT(*) FROM medical_aid_config")), 1);
  std::optional<MedicalAidConfig> config = get_medical_aid_config(db, "2025/2026");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->member_count, 3);
  EXPECT_EQ(config->monthly_contribution, 4200);
  EXPECT_EQ(config->notes, "Spouse added");
  EXPECT_NE(config->updated_at, "2000-01-01 00:00:00");
  EXPECT_EQ(get_medical_aid_config(db, "2024/2025"), std::nullopt);
  EXPECT_EQ(delete_medical_aid_config(db, "2025/2026", second).rows_affected, 1);
}

// A write acts on the year as its page showed it: saved or not, and at which version.
TEST_F(MedicalAid, AWriteFromAnOlderStateOfTheYearIsRefused) {
  const ShownRecord year = save_medical_aid_config(db, "2025/2026", std::nullopt, 2, 0, {});
  // The second row inserted, so its id is 2; the "another year's row" case below depends on that.
  save_medical_aid_config(db, "2024/2025", std::nullopt, 1, 0, {});
  const std::string changed =
      "This tax year's medical aid details were changed; the list is "
      "refreshed.";
  struct Case {
    const char* what;
    std::optional<ShownRecord> shown;
    std::string refusal;
  };
  // The version check is for equality, so one above the stored version is refused just as one
  // below it would be. Id 9 matches no row and is the one case that gets the "no longer exist"
  // text.
  const Case cases[] = {
      {"shown unsaved, saved since", std::nullopt, changed},
      {"an older version", ShownRecord{year.id, year.version + 1}, changed},
      {"another year's row", ShownRecord{2, 1}, changed},
      {"a row that is gone", ShownRecord{9, 1},
       "This tax year's medical aid details no longer exist."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        testing::refusal_of([&] { save_medical_aid_config(db, "2025/2026", c.shown, 5, 100, {}); }),
        c.refusal)
        << c.what;
    // A delete cannot express "shown unsaved", so that case is tried with the save alone.
    if (c.shown) {
      EXPECT_EQ(testing::refusal_of([&] { delete_medical_aid_config(db, "2025/2026", *c.shown); }),
                c.refusal)
          << c.what;
    }
  }
  // Each refused save carried 5 members; the 2 from the first save must still be there.
  EXPECT_EQ(get_medical_aid_config(db, "2025/2026")->member_count, 2);
}

}  // namespace
}  // namespace quor
