/*
 * Checks the order in which policies are listed, by storing four of them out of order and reading
 * their names back.
 */
#include "core/assets/insurance_policies.h"
#include "core/database/database_test_fixture.h"

namespace quor {
namespace {

using InsurancePolicies = testing::DatabaseTest;

TEST_F(InsurancePolicies, PoliciesWithAnExpiryFirstSoonestFirst) {
  auto policy = [&](const char* name, std::optional<std::string> expiry) {
    InsurancePolicyFields fields;
    fields.name = name;
    fields.provider = "Insurer";
    fields.expiry_date = std::move(expiry);
    create_insurance_policy(db, fields);
  };
  policy("older, no expiry", std::nullopt);
  policy("June", "2026-06-30");
  policy("newer, no expiry", std::nullopt);
  policy("January", "2026-01-31");
  // Moves one creation time far into the past, so that the two policies without an expiry date
  // differ clearly in age and newest first has one answer.
  execute(
      db,
      "UPDATE insurance_policies SET created_at = '2024-01-01 00:00:00' WHERE name LIKE 'older%'");
  std::vector<std::string> names;
  for (const InsurancePolicy& p : list_insurance_policies(db)) names.push_back(p.fields.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"January", "June", "newer, no expiry", "older, no expiry"}));
  EXPECT_EQ(list_insurance_policies(db)[0].fields.policy_type, "other");
}

}  // namespace
}  // namespace quor
