#include "core/tfsa/tfsa_contributions.h"
#include "core/database/database_test_fixture.h"

namespace quor {
namespace {

using TfsaContributions = testing::DatabaseTest;

TEST_F(TfsaContributions, TfsaContributionsLatestFirst) {
  add_tfsa_contribution(db, "2025-03-01", 1000, "", std::nullopt);
  add_tfsa_contribution(db, "2025-04-01", 2000, std::nullopt, card("TFSA"));
  std::vector<TfsaContribution> list = list_tfsa_contributions(db);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].amount, 2000);
  EXPECT_EQ(list[0].description, std::nullopt);
  EXPECT_EQ(list[1].description, "");
  delete_all_tfsa_contributions(db);
  EXPECT_TRUE(list_tfsa_contributions(db).empty());
}

}  // namespace
}  // namespace quor
