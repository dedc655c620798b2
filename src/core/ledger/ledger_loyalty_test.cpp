#include "core/ledger/ledger_loyalty.h"

#include "core/ledger/ledger_test_fixture.h"

namespace quor {
namespace {

class Loyalty : public testing::LedgerTest {
 protected:
  std::int64_t shop = 0;
  void SetUp() override {
    LedgerTest::SetUp();
    shop = card("Shop card");
    set_points(shop, 5);
  }
  TransactionInput purchase(double used, double earned) {
    TransactionInput input = entry("2025-03-01", -100, shop, "Groceries");
    input.points_used = used;
    input.points_earned = earned;
    return input;
  }
};

TEST_F(Loyalty, AddingMovesTheNetAndNeverGoesBelowZero) {
  struct Case {
    double used, earned, points_after;
  };
  const Case cases[] = {{10, 25, 20}, {30, 0, 0}, {0, 0, 5}};
  for (const Case& c : cases) {
    set_points(shop, 5);
    add(purchase(c.used, c.earned));
    EXPECT_EQ(points(shop), c.points_after) << c.used << " used, " << c.earned << " earned";
  }
}

TEST_F(Loyalty, EditingOnTheSameCardMovesOnlyTheChangeOfNet) {
  const std::int64_t id = add(purchase(10, 25));  // 5 -> 20
  // The user spent points elsewhere; an edit that touches no points must not give them back,
  // which taking the old net off (floored at 0) and adding the new one would do.
  set_points(shop, 3);
  TransactionEdit edit = purchase(10, 25);
  edit.description = "Groceries and bread";
  update_transaction(db, shown(id), edit);
  EXPECT_EQ(points(shop), 3);
  edit.points_used = 0;  // net 15 -> 25
  update_transaction(db, shown(id), edit);
  EXPECT_EQ(points(shop), 13);
  edit.points_used = 40;  // net 25 -> -15: the floor applies to the one move
  update_transaction(db, shown(id), edit);
  EXPECT_EQ(points(shop), 0);
  EXPECT_EQ(value("SELECT points_earned FROM transactions").get<double>(), 25);
}

TEST_F(Loyalty, MovingARowToAnotherCardMovesItsPoints) {
  const std::int64_t other = card("Other card");
  set_points(other, 1);
  const std::int64_t id = add(purchase(10, 25));  // shop 5 -> 20
  TransactionEdit edit = purchase(4, 25);
  edit.account_id = other;
  update_transaction(db, shown(id), edit);
  EXPECT_EQ(points(shop), 5);
  EXPECT_EQ(points(other), 22);
  edit.account_id = std::nullopt;  // a row without a card holds no points
  update_transaction(db, shown(id), edit);
  EXPECT_EQ(points(other), 1);
}

TEST_F(Loyalty, DeletingTakesTheNetOffOncePerCard) {
  const std::int64_t first = add(purchase(0, 10));   // 5 -> 15
  const std::int64_t second = add(purchase(0, 10));  // -> 25
  const std::int64_t third = add(purchase(30, 0));   // -> 0
  set_points(shop, 12);
  // Summed per card: -10 - 10 + 30 = +10, one move.
  delete_transactions(db, shown({first, second, third}));
  EXPECT_EQ(points(shop), 22);
  const std::int64_t fourth = add(purchase(0, 8));  // -> 30
  delete_transaction(db, shown(fourth));
  EXPECT_EQ(points(shop), 22);
}

}  // namespace
}  // namespace quor
