/*
 * Tests the record functions for policies, medical aid, journal, tax-free savings and dismissed
 * notifications directly on a connection, without the JSON layer. They pin down two kinds of rule:
 * the order of each list, and which writes replace a row instead of adding one. Where a timestamp
 * matters, the test first sets it to an old date by SQL, because two writes within the same second
 * could not be told apart.
 */
#include "core/data/dismissed_alerts.h"
#include "core/data/insurance_policies.h"
#include "core/data/journal_entries.h"
#include "core/data/medical_aid.h"
#include "core/data/planning_test_fixture.h"
#include "core/data/tfsa_contributions.h"

namespace quor {
namespace {

using PlanningRecords = testing::PlanningTest;

TEST_F(PlanningRecords, PoliciesWithAnExpiryFirstSoonestFirst) {
  // Sets only name, provider and expiry, so policy_type keeps its default, which the last check
  // finds to be "other".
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
  // Policies without an expiry come last, the newest first. Both were just created, so one is
  // moved back to 2024 to give that rule something to sort by.
  execute(
      db,
      "UPDATE insurance_policies SET created_at = '2024-01-01 00:00:00' WHERE name LIKE 'older%'");
  std::vector<std::string> names;
  for (const InsurancePolicy& p : list_insurance_policies(db)) names.push_back(p.fields.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"January", "June", "newer, no expiry", "older, no expiry"}));
  EXPECT_EQ(list_insurance_policies(db)[0].fields.policy_type, "other");
}

TEST_F(PlanningRecords, MedicalAidKeepsOneSettingPerTaxYear) {
  EXPECT_EQ(get_medical_aid_config(db, "2025/2026"), std::nullopt);
  EXPECT_EQ(save_medical_aid_config(db, "2025/2026", 2, 3500, std::nullopt).rows_affected, 1);
  // The old stamp proves that the second save renews updated_at; without it, both saves could
  // carry the same second.
  execute(db, "UPDATE medical_aid_config SET updated_at = '2000-01-01 00:00:00'");
  save_medical_aid_config(db, "2025/2026", 3, 4200, "Spouse added");
  // The count shows that the second save for 2025/2026 replaced the values in place: 3 members and
  // 4200 instead of 2 and 3500, still in a single row.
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

TEST_F(PlanningRecords, JournalKeepsTheReminderFlagAsANumber) {
  JournalEntryFields entry;
  entry.date = "2025-03-01";
  entry.title = "First";
  entry.content = "Text";
  // The flag is a number, not a bool, and has to come back as the same 1.
  entry.reminder_enabled = 1;
  create_journal_entry(db, entry);
  entry.title = "Second, same day";
  entry.reminder_enabled = 0;
  create_journal_entry(db, entry);
  std::vector<JournalEntry> entries = list_journal_entries(db);
  ASSERT_EQ(entries.size(), 2u);
  // Both entries have the date 2025-03-01, so the date alone cannot decide; the one created later
  // leads.
  EXPECT_EQ(entries[0].title, "Second, same day");
  EXPECT_EQ(entries[1].reminder_enabled, 1);
}

TEST_F(PlanningRecords, TfsaContributionsLatestFirst) {
  // One row has an empty description and the other none at all. The store has to keep the two
  // apart, as the checks on list[1] and list[0] show.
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

TEST_F(PlanningRecords, DismissingAKeyAgainKeepsOneRow) {
  dismiss_alert(db, "budget-3-2025-03");
  execute(db, "UPDATE dismissed_alerts SET dismissed_at = '2000-01-01 00:00:00'");
  // Dismissing again still reports one affected row: the existing row is written anew, not
  // skipped. The key stays single in the list, and the last check sees that its dismissal time has
  // moved on.
  EXPECT_EQ(dismiss_alert(db, "budget-3-2025-03").rows_affected, 1);
  EXPECT_EQ(list_dismissed_alert_keys(db), std::vector<std::string>{"budget-3-2025-03"});
  EXPECT_NE(select_value(db, "SELECT dismissed_at FROM dismissed_alerts"),
            SqlValue(std::string("2000-01-01 00:00:00")));
}

}  // namespace
}  // namespace quor
