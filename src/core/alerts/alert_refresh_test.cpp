#include "core/alerts/alert_refresh.h"

#include "core/alerts/alert_month_plain.h"
#include "core/ledger/ledger_test_fixture.h"
#include "core/sqlite/query.h"

namespace quor {
namespace {

class AlertRefresh : public testing::LedgerTest {};

void expect_same(const AlertMonthFigures& read, const AlertMonthFigures& plain) {
  EXPECT_EQ(read.income, plain.income);
  EXPECT_EQ(read.expenses, plain.expenses);
  EXPECT_EQ(read.spent, plain.spent);
  EXPECT_EQ(read.cash, plain.cash);
  EXPECT_EQ(read.fees, plain.fees);
  EXPECT_EQ(read.spending, plain.spending);
  EXPECT_EQ(read.latest_date, plain.latest_date);
}

// The month's figures read from the kept totals against the month's rows summed plainly, after
// rows were written, changed and deleted: cash withdrawals, fees, transfers, an expense entered
// as a positive amount, rows without a card or a category, the days around the month.
TEST_F(AlertRefresh, MonthFiguresAreTheMonthsRowsSummedPlainly) {
  const std::int64_t card_a = card("A");
  const std::int64_t card_b = card("B");
  execute(db,
          "INSERT INTO transactions (date, description, amount, type, category, account_id,"
          " is_atm, is_fee) VALUES"
          " ('2026-04-30', 'a', -50, 'expense', 'Groceries', ?1, 0, 1),"
          " ('2026-05-01', 'b', -12.5, 'expense', 'Groceries', ?1, 0, 0),"
          " ('2026-05-02', 'c', 4.25, 'expense', 'Groceries', ?2, 0, 0),"
          " ('2026-05-03', 'd', -300, 'expense', 'Cash', ?1, 1, 0),"
          " ('2026-05-04', 'e', -7.75, 'expense', 'Bank Fees', NULL, 0, 1),"
          " ('2026-05-05', 'f', -8, 'expense', NULL, ?2, 0, 0),"
          " ('2026-05-06', 'g', 900, 'income', 'Salary', ?1, 0, 0),"
          " ('2026-05-07', 'h', -60, 'transfer', 'Transfer', ?1, 0, 0),"
          " ('2026-05-31', 'i', -1.5, 'expense', 'Fuel', ?2, 0, 0),"
          " ('2026-06-01', 'j', -3, 'expense', 'Fuel', ?2, 0, 1)",
          {card_a, card_b});
  execute(db, "UPDATE transactions SET is_atm = 1, amount = -20 WHERE description = 'i'");
  execute(db, "UPDATE transactions SET date = '2026-05-20' WHERE description = 'a'");
  execute(db, "DELETE FROM transactions WHERE description = 'b'");

  for (const char* today : {"2026-05-31", "2026-04-15", "2026-06-01", "2026-07-01"}) {
    SCOPED_TRACE(today);
    const CivilDate day = parse_civil_date(today).value();
    expect_same(load_alert_inputs(db, day).month,
                testing::month_figures_of(list_transactions(db), std::string(today, 7)));
  }
}

}  // namespace
}  // namespace quor
