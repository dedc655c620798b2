/*
 * Runs the contribution functions directly against a test database: list order, descriptions kept
 * as given, and the all-or-nothing rule of deleting everything.
 */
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
  // NULL and "" must come back as two different values.
  EXPECT_EQ(list[0].description, std::nullopt);
  EXPECT_EQ(list[1].description, "");
  std::vector<ShownRecord> shown;
  // The version goes along with the id, since the delete compares both.
  for (const TfsaContribution& c : list) shown.push_back({c.id, c.version});
  delete_all_tfsa_contributions(db, shown);
  EXPECT_TRUE(list_tfsa_contributions(db).empty());
}

// "Clear All" deletes what its page counted, or nothing: not a contribution added since.
TEST_F(TfsaContributions, ClearingAllRefusesAContributionItNeverShowed) {
  add_tfsa_contribution(db, "2025-03-01", 1000, "", std::nullopt);
  const TfsaContribution shown = list_tfsa_contributions(db).at(0);
  add_tfsa_contribution(db, "2025-03-02", 500, "", std::nullopt);
  // The one record passed is still current, so its own check succeeds. The refusal comes from the
  // count: two rows deleted against one shown.
  EXPECT_EQ(testing::refusal_of([&] {
              delete_all_tfsa_contributions(db, {{shown.id, shown.version}});
            }),
            "This contribution was changed; the list is refreshed.");
  // Both rows are there again, which shows that the DELETE was rolled back.
  EXPECT_EQ(list_tfsa_contributions(db).size(), 2u);
}

}  // namespace
}  // namespace quor
