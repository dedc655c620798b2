/*
 * Runs build_activity_feed against a test database and checks its wording, order and length limit.
 * The fixture fixes the currency and dates the seeded card in 2000, so that card sorts below the
 * records the tests add. Tests insert transfers through leg and transfer, or write created records
 * with SQL, then compare either short text lines or the raw items. Insertion order matters,
 * because a transfer group takes its date, description and amount from its lowest id.
 */
#include "core/activity/activity_feed.h"

#include "core/database/database_test_fixture.h"
#include "core/store/settings.h"

namespace quor {
namespace {

// A feed item reduced to its visible text, so a whole feed can be compared at once. The id is left
// out and checked separately on the items.
struct Line {
  std::string type;
  std::string date;
  std::string description;
  std::string details;

  bool operator==(const Line&) const = default;
};

// Lets a failed comparison print the lines in readable form.
std::ostream& operator<<(std::ostream& out, const Line& line) {
  return out << line.type << " | " << line.date << " | " << line.description << " | "
             << line.details;
}

class ActivityFeed : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // The expected texts contain dollar amounts, so the currency must be set before any feed is
    // built.
    set_setting(db, "currency", "USD");
    // The seeded card would show up as created today; these tests date every record.
    execute(db, "UPDATE accounts SET created_at = '2000-01-01 00:00:00'");
  }

  // Inserts one side of a transfer; legs with the same pair text form one group. A missing card is
  // stored as NULL, which the feed shows as "Unlinked".
  void leg(const std::string& pair, const std::string& date, double amount,
           std::optional<std::int64_t> card_id, const std::string& description = "Transfer") {
    execute(db,
            "INSERT INTO transactions (date, description, amount, type, category, account_id,"
            " transfer_pair_id) VALUES (?, ?, ?, 'transfer', 'Transfer', ?, ?)",
            {date, description, amount, nullable(card_id), pair});
  }

  void transfer(const std::string& pair, const std::string& date, double amount,
                std::optional<std::int64_t> from, std::optional<std::int64_t> to,
                const std::string& description = "Transfer") {
    // The outgoing leg goes in first and so leads the group, which makes the group's amount
    // negative. The feed writes the signs itself: -100 appears as "-$100.00 / +$100.00".
    leg(pair, date, -amount, from, description);
    leg(pair, date, amount, to, description);
  }

  // Builds the feed anew at each call, so it reflects the rows present at that moment.
  std::vector<Line> lines() {
    std::vector<Line> out;
    for (const ActivityItem& item : build_activity_feed(db))
      out.push_back(
          {std::string(activity_type_name(item.type)), item.date, item.description, item.details});
    return out;
  }
};

TEST_F(ActivityFeed, TransfersAndDistributions) {
  std::int64_t a = card("A");
  std::int64_t b = card("B");
  // Repeated because the update in SetUp ran before these two cards existed.
  execute(db, "UPDATE accounts SET created_at = '2000-01-01 00:00:00'");
  transfer("pair-1", "2025-03-02", 100, a, b);
  transfer("pair-2", "2025-03-05", 250.5, b, a);
  transfer("pair-3", "2025-03-04", 10, std::nullopt, a);
  // A description that starts with "distribut" in any case is shown unchanged, while "Payday
  // distribution" below only contains it and gains the prefix "Distribution: ".
  transfer("pair-4", "2025-03-03", 500, a, b, "Distribution to savings");
  transfer("pair-5", "2025-03-01", 80, a, b, "Payday distribution");
  std::vector<Line> feed = lines();
  feed.resize(5);  // the three cards' creation items follow, dated 2000
  EXPECT_EQ(feed,
            (std::vector<Line>{
                {"transfer", "2025-03-05", "Transfer: B \u2192 A", "-$250.50 / +$250.50"},
                {"transfer", "2025-03-04", "Transfer: Unlinked \u2192 A", "-$10.00 / +$10.00"},
                {"distribution", "2025-03-03", "Distribution to savings", "$500.00 moved"},
                {"transfer", "2025-03-02", "Transfer: A \u2192 B", "-$100.00 / +$100.00"},
                {"distribution", "2025-03-01", "Distribution: Payday distribution", "$80.00 moved"},
            }));
  // A transfer's id is its pair key, passed through as the text that was stored.
  EXPECT_EQ(build_activity_feed(db)[0].id, SqlValue(std::string("pair-2")));
}

TEST_F(ActivityFeed, CreatedRecords) {
  std::int64_t card_id = card("Cheque", -1200);  // opened in debt
  execute(db, "INSERT INTO budgets (category, monthly_limit) VALUES ('Groceries', 3000)");
  execute(db, "INSERT INTO savings_goals (name, target_amount) VALUES ('Holiday', 20000)");
  // Without a creation time an asset falls back to its purchase date, a policy to its start.
  execute(db,
          "INSERT INTO assets (name, purchase_price, purchase_date, created_at)"
          " VALUES ('Bike', 8000, '2025-02-10', NULL)");
  execute(db,
          "INSERT INTO insurance_policies (name, provider, monthly_premium, start_date, created_at)"
          " VALUES ('Home', 'Insurer', 450, '2025-02-11', NULL)");
  execute(db, "INSERT INTO debit_orders (name, account_id, amount) VALUES ('Gym', ?, 600)",
          {card_id});
  // Fixed times make the order independent of the clock. The goal and the debit order share 09:00
  // on purpose, to exercise the tie by id.
  execute(db, "UPDATE budgets SET created_at = '2025-03-01 08:00:00'");
  execute(db, "UPDATE savings_goals SET created_at = '2025-03-01 09:00:00'");
  execute(db, "UPDATE debit_orders SET created_at = '2025-03-01 09:00:00'");
  // Limited to the new card, so the seeded one keeps its date in 2000 and comes last.
  execute(db, "UPDATE accounts SET created_at = '2025-03-01 07:00:00' WHERE id = ?", {card_id});
  // The transfer's sort key is the bare "2025-03-01", a prefix of "2025-03-01 07:00:00", and a
  // prefix compares as smaller.
  transfer("pair", "2025-03-01", 5, card_id, 1);  // the same day sorts below every creation

  std::vector<ActivityItem> items = build_activity_feed(db);
  std::vector<Line> feed = lines();
  feed.resize(8);
  EXPECT_EQ(
      feed,
      (std::vector<Line>{
          // Equal times: the higher id first (-200001 before -600001).
          {"goal", "2025-03-01", "Goal started: Holiday", "$20,000.00 target"},
          {"debit_order", "2025-03-01", "Debit order added: Gym", "$600.00/mo"},
          {"budget", "2025-03-01", "Budget created: Groceries", "$3,000.00/mo limit"},
          {"card", "2025-03-01", "Card opened: Cheque", "-$1,200.00 starting balance"},
          {"transfer", "2025-03-01", "Transfer: Cheque \u2192 Main Account", "-$5.00 / +$5.00"},
          {"insurance", "2025-02-11", "Insurance added: Home", "$450.00/mo premium"},
          {"asset", "2025-02-10", "Asset added: Bike", "$8,000.00 purchase"},
          {"card", "2000-01-01", "Card opened: Main Account", "$0.00 starting balance"},
      }));
  // Goals are offset by 200000, and this is the goal with row id 1.
  EXPECT_EQ(items[0].id, SqlValue(std::int64_t{-200001}));
  EXPECT_EQ(items[1].id, SqlValue(std::int64_t{-600001}));
  EXPECT_EQ(items[3].id, SqlValue(-(400000 + card_id)));
  EXPECT_EQ(activity_icon(items[4].type), "arrows");
}

// Sixty budgets one second apart overfill the feed. Its fiftieth greatest creation time is
// 00:00:10, which belongs to Budget 11, so budgets 1 to 10 and the card from 2000 drop out.
TEST_F(ActivityFeed, KeepsTheFiftyLatest) {
  for (int day = 1; day <= 60; ++day) {
    char date[32];
    // Subtracting 1 keeps the seconds within 00 to 59.
    std::snprintf(date, sizeof date, "2025-01-01 00:00:%02d", day - 1);
    execute(db, "INSERT INTO budgets (category, monthly_limit, created_at) VALUES (?, 1, ?)",
            {"Budget " + std::to_string(day), std::string(date)});
  }
  std::vector<ActivityItem> items = build_activity_feed(db);
  ASSERT_EQ(items.size(), 50u);
  EXPECT_EQ(items.front().description, "Budget created: Budget 60");
  EXPECT_EQ(items.back().description, "Budget created: Budget 11");
}

// The feed reads only the latest legs; what it shows is still decided by every group's first
// leg and the order the groups were first met.
TEST_F(ActivityFeed, ReadsTheLatestLegsOnlyButKeepsFirstLegDatesAndTies) {
  std::int64_t a = card("A");
  execute(db, "UPDATE accounts SET created_at = '2000-01-01 00:00:00'");
  // Met first, its first leg old: it sorts by 2024-01-01 though its other leg is the newest.
  leg("mixed", "2024-01-01", -5, a);
  // All three share one date but only one place is left for them. Their ids are text, so the
  // numeric tie rule does not apply and they stay in order of first leg id.
  for (const char* tie : {"tie-a", "tie-b", "tie-c"}) transfer(tie, "2025-01-15", 1, a, 1);
  for (int day = 1; day <= 49; ++day) {
    char date[16];
    // Gives 49 different dates, all later than the ties: day 1 is 2025-02-02, day 28 is 2025-03-01
    // and day 49 is 2025-03-22. These pairs fill places 0 to 48.
    std::snprintf(date, sizeof date, "2025-%02d-%02d", 2 + day / 28, 1 + day % 28);
    transfer("pair-" + std::to_string(day), date, 1, a, 1);
  }
  // This leg is the first one read, yet its group is then loaded in id order and takes the date of
  // its 2024 leg.
  leg("mixed", "2025-12-31", 5, 1);
  // Once reading reaches these dates, 52 groups sort strictly above them (49 pairs and 3 ties), so
  // the search stops without loading any of them.
  for (int day = 1; day <= 9; ++day)
    transfer("old-" + std::to_string(day), "2024-06-0" + std::to_string(day), 1, a, 1);

  std::vector<ActivityItem> items = build_activity_feed(db);
  ASSERT_EQ(items.size(), 50u);
  EXPECT_EQ(items[48].id, SqlValue(std::string("pair-1")));
  // Of the three on the 50th place's date, the one met first.
  EXPECT_EQ(items[49].id, SqlValue(std::string("tie-a")));
  // Had the group been dated by its newest leg, it would have stood at the top.
  for (const ActivityItem& item : items) EXPECT_NE(item.id, SqlValue(std::string("mixed")));
}

}  // namespace
}  // namespace quor
