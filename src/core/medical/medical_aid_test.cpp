#include "core/medical/medical_aid.h"
#include "core/database/database_test_fixture.h"

namespace quor {
namespace {

using MedicalAid = testing::DatabaseTest;

TEST_F(MedicalAid, MedicalAidKeepsOneSettingPerTaxYear) {
  EXPECT_EQ(get_medical_aid_config(db, "2025/2026"), std::nullopt);
  EXPECT_EQ(save_medical_aid_config(db, "2025/2026", 2, 3500, std::nullopt).rows_affected, 1);
  execute(db, "UPDATE medical_aid_config SET updated_at = '2000-01-01 00:00:00'");
  save_medical_aid_config(db, "2025/2026", 3, 4200, "Spouse added");
  EXPECT_EQ(std::get<std::int64_t>(select_value(db, "SELECT COUNT(*) FROM medical_aid_config")), 1);
  std::optional<MedicalAidConfig> config = get_medical_aid_config(db, "2025/2026");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->member_count, 3);
  EXPECT_EQ(config->monthly_contribution, 4200);
  EXPECT_EQ(config->notes, "Spouse added");
  EXPECT_NE(config->updated_at, "2000-01-01 00:00:00");
  EXPECT_EQ(get_medical_aid_config(db, "2024/2025"), std::nullopt);
  EXPECT_EQ(delete_medical_aid_config(db, "2025/2026").rows_affected, 1);
}

}  // namespace
}  // namespace quor
