/*
 * Checks saving and listing against the fixture's database: the labels, the order of the rows, the
 * refusal of a result without a year, and a stored row that cannot be read back.
 */
#include "core/tax/tax_history.h"

#include "core/database/database_test_fixture.h"
#include "core/finance/tax_simulations.h"
#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

#include <ctime>

namespace quor::tools {
namespace {

class TaxHistoryTest : public testing::DatabaseTest {
 protected:
  // Two fields in the result are enough, since saving looks only for objects and a textual
  // taxYear.
  SimulationToSave annual_rand(const std::string& label) {
    return {label,
            "annual",
            "ZAR",
            "600000",
            Json{{"incomeAmount", 600000}},
            Json{{"taxYear", "2025/2026"}, {"netMonthly", 38000}}};
  }
};

TEST_F(TaxHistoryTest, SavesUnderTheLabelOrOneMadeFromTheForm) {
  save_simulation(db, annual_rand(""));
  SimulationToSave monthly = annual_rand("  Bonus month ");
  monthly.frequency = "monthly";
  Json history = save_simulation(db, monthly);
  ASSERT_EQ(history.size(), 2u);
  // The later save comes first, and its padded label has been trimmed.
  EXPECT_EQ(history[0]["label"], "Bonus month");
  EXPECT_EQ(history[1]["label"], "Annual ZAR 600000");
  EXPECT_EQ(history[1]["taxYear"], "2025/2026");
  EXPECT_EQ(history[1]["input"], (Json{{"incomeAmount", 600000}}));
  EXPECT_EQ(history[1]["result"]["netMonthly"], 38000);

  SimulationToSave no_year = annual_rand("x");
  // Still an object, so it passes the first check and is refused for the year alone.
  no_year.result = Json{{"netMonthly", 1}};
  EXPECT_EQ(testing::refusal_of([&] { save_simulation(db, no_year); }),
            "The estimate's result has no tax year");
}

// A row written by hand or by an older program, with text that is not JSON, is still listed
// with its label, year and local date, so it can be removed.
TEST_F(TaxHistoryTest, AnUnreadableRowIsListedWithoutFigures) {
  // At this offset 22:30 UTC on 28 February is 12:30 on 1 March, so the local date differs from
  // the stamp's.
  testing::ScopedTimeZone zone("Pacific/Kiritimati");  // UTC+14 all year
  // Written with plain SQL because save_simulation stores only JSON it has serialised itself. The
  // input here is valid and only the result is broken, yet both must come back null.
  execute(db,
          "INSERT INTO tax_simulations (label, tax_year, input_json, result_json, created_at)"
          " VALUES ('Old', '2024/2025', '{\"incomeAmount\": 1}', '{oops', '2025-02-28 22:30:00')");
  Json history = tax_history(db);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].dump(),
            R"({"id":1,"version":1,"label":"Old","taxYear":"2024/2025","date":"2025-03-01",)"
            R"("input":null,"result":null})");
}

}  // namespace
}  // namespace quor::tools
