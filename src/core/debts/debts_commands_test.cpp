/*
 * Runs the debt commands through their JSON interface against a database whose cards each test
 * inserts itself. The fixture first empties the accounts and restarts their numbering, so the ids
 * in the expected answers follow from the order of insertion. Most tests call debt_planner through
 * plan() and compare debts, payoff months, savings, targets and chart lines with figures worked
 * out from the cards; the last one checks the text of a refusal.
 */
#include "core/debts/debts_commands.h"

#include "core/store/commands_test_fixture.h"

namespace quor {
namespace {

// An empty optional is stored as NULL, which the planner treats differently from a stored 0 for
// the minimum. `hidden` comes last with a default, so most rows leave it out.
struct CardRow {
  const char* name;
  const char* type;
  double balance;
  std::optional<double> rate;
  std::optional<double> minimum;
  std::optional<double> monthly_payment;
  bool hidden = false;
};

// Balances are given signed, as the accounts store them: a debt is negative here and positive in
// the answers.
class DebtPlannerCommands : public testing::SetCommandsTest<debts_commands> {
 protected:
  // Without the seeded card, so the cards below take the ids 1, 2, ...
  DebtPlannerCommands() {
    // Both deletes are needed: SQLite remembers the last AUTOINCREMENT id in sqlite_sequence, so
    // with the rows alone gone the numbering would carry on after the seeded card.
    sql("DELETE FROM accounts");
    sql("DELETE FROM sqlite_sequence WHERE name = 'accounts'");
  }

  // Rows are inserted one by one in the given order, which fixes their ids.
  void cards(const std::vector<CardRow>& rows) {
    for (const CardRow& r : rows)
      sql("INSERT INTO accounts (name, type, color, starting_balance, interest_rate,"
          " min_payment_amount, credit_monthly_payment, hidden) VALUES (?, ?, '#fb7185', ?, ?,"
          " ?, ?, ?)",
          {r.name, r.type, r.balance, nullable(r.rate), nullable(r.minimum),
           nullable(r.monthly_payment), std::int64_t{r.hidden ? 1 : 0}});
  }

  // The debts of the Part-sized example: 5 000 at 12 % (150 a month), 300 at 24 % (100) and
  // 2 000 at 30 % (100), as cards 1, 2 and 3.
  void three_debts() {
    cards({{"Home loan", "loan", -5000, 12, 150, std::nullopt},
           {"Store card", "credit", -300, 24, 100, std::nullopt},
           {"Visa", "credit", -2000, 30, 100, std::nullopt}});
  }

  // Without arguments the planner uses the snowball strategy and no extra payment.
  Json plan(Json args = Json::object()) { return call("debt_planner", std::move(args)); }
};

// Hidden cards are never debts; any card below 0 is one, and its minimum is the stored minimum
// even at 0, else the monthly payment.
TEST_F(DebtPlannerCommands, DebtsAreTheVisibleCardsBelowZero) {
  // The hidden card takes id 1 and the one in credit id 3, so the debts expected below are 2, 4
  // and 5.
  cards({{"Hidden store card", "credit", -900, 20, 50, std::nullopt, true},
         {"Overdrawn savings", "savings", -300, std::nullopt, std::nullopt, std::nullopt},
         {"Cheque", "checking", 1500, 5, std::nullopt, std::nullopt},
         {"Visa", "credit", -1000, 18, 0, 500},
         {"Mastercard", "credit", -700, 21, std::nullopt, 500}});
  Json answer = plan();
  EXPECT_EQ(answer["currency"], "ZAR");
  EXPECT_EQ(answer["debts"], Json::parse(R"([
    {"id": 2, "name": "Overdrawn savings", "balance": 300.0, "rate": 0.0, "minPayment": 0.0},
    {"id": 4, "name": "Visa", "balance": 1000.0, "rate": 18.0, "minPayment": 0.0},
    {"id": 5, "name": "Mastercard", "balance": 700.0, "rate": 21.0, "minPayment": 500.0}])"));
  EXPECT_EQ(answer["totalOwed"], 2000);
  // Visa's stored minimum of 0 wins over its monthly payment of 500; Mastercard has no minimum, so
  // its 500 is the whole sum.
  EXPECT_EQ(answer["totalMinimums"], 500);
  // The savings card's 300 at 0 % adds nothing above the line but counts in the 2000 below it:
  // 32700 / 2000 = 16.35.
  EXPECT_DOUBLE_EQ(answer["averageRate"].get<double>(), (1000 * 18 + 700 * 21) / 2000.0);
}

// With nothing owed, the average must come out as 0 and not as a division by zero, and there is no
// line to chart.
TEST_F(DebtPlannerCommands, OnlyHiddenDebtsGiveAnEmptyPlan) {
  cards({{"Hidden store card", "credit", -900, 20, 50, std::nullopt, true}});
  Json answer = plan();
  EXPECT_EQ(answer["debts"], Json::array());
  EXPECT_EQ(answer["averageRate"], 0);
  EXPECT_EQ(answer["snowball"]["duration"], "0 months");
  EXPECT_EQ(answer["chart"], nullptr);
  EXPECT_EQ(answer["targets"][0]["extraNeeded"], 0);
}

// Both strategies on the three debts, with the extra of 200 typed as text.
TEST_F(DebtPlannerCommands, BothStrategiesFromTheCards) {
  three_debts();
  Json answer = plan({{"strategy", "avalanche"}, {"extraPayment", "200"}});
  EXPECT_EQ(answer["extra"], 200);
  // The minimums 150 + 100 + 100 and the extra 200.
  EXPECT_EQ(answer["monthlyOutflow"], 550);
  EXPECT_EQ(answer["strategy"], "avalanche");
  // Snowball goes by the smallest balance: 300, 2000, 5000.
  EXPECT_EQ(answer["snowball"]["order"], Json::parse("[2, 3, 1]"));
  EXPECT_EQ(answer["snowball"]["paidOffMonth"], Json::parse(R"({"1": 21, "2": 2, "3": 9})"));
  // Avalanche goes by the highest rate: 30, 24, 12 %. The Visa is cleared a month sooner than
  // under snowball and the store card two months later.
  EXPECT_EQ(answer["avalanche"]["order"], Json::parse("[3, 2, 1]"));
  EXPECT_EQ(answer["avalanche"]["paidOffMonth"], Json::parse(R"({"1": 21, "2": 4, "3": 8})"));
  EXPECT_EQ(answer["avalanche"]["paidOffDuration"]["3"], "8 months");
  EXPECT_EQ(answer["avalanche"]["duration"], "1y 9m");
  // Both strategies end in month 21, so the choice shows in the interest only.
  EXPECT_EQ(answer["monthsSaved"], 0);
  const double snowball = answer["snowball"]["totalInterest"],
               avalanche = answer["avalanche"]["totalInterest"];
  EXPECT_GT(snowball, avalanche);
  EXPECT_DOUBLE_EQ(answer["interestSaved"].get<double>(), snowball - avalanche);
  const Json& chart = answer["chart"];
  // Months 0 to 21 make 22 labels.
  EXPECT_EQ(chart["labels"].size(), 22u);
  EXPECT_EQ(chart["labels"].back(), "1y 9mo");
  // Month 0 is the starting debt: 5000 + 300 + 2000.
  EXPECT_EQ(chart["current"][0], 7300);
  EXPECT_EQ(chart["working"], nullptr);
  std::vector<std::string> labels;
  for (const Json& target : answer["targets"]) labels.push_back(target["label"]);
  EXPECT_EQ(labels, (std::vector<std::string>{"12mo", "2yr", "3yr", "5yr"}));
}

// The working plan takes the enabled events only; a scenario draws a line while it is enabled
// and has events, never past the chosen plan's last month.
TEST_F(DebtPlannerCommands, EventsAndScenarios) {
  three_debts();
  const Json lump = {{"type", "lump-sum"}, {"month", 3}, {"lumpDebtId", 1}, {"lumpAmount", 4000}};
  // Raises the extra from 200 to 9000, so the payoff months below would change if this disabled
  // event were counted.
  Json off = {{"type", "salary-increase"}, {"month", 1}, {"newExtraPayment", 9000}};
  // The working events carry an "enabled" flag of their own; the scenarios below use the plain
  // `lump` without one.
  Json on = lump;
  on["enabled"] = true;
  off["enabled"] = false;
  Json answer =
      plan({{"strategy", "avalanche"},
            {"extraPayment", "200"},
            {"events", {on, off}},
            {"scenarios",
             {{{"name", "Bonus"}, {"events", {lump}}, {"enabled", true}, {"color", "#3b82f6"}},
              {{"name", "Off"}, {"events", {lump}}, {"enabled", false}, {"color", "#f59e0b"}},
              {{"name", "Empty"},
               {"events", Json::array()},
               {"enabled", true},
               {"color", "#a855f7"}}}}});
  const Json& working = answer["working"];
  EXPECT_EQ(working["paidOffMonth"], Json::parse(R"({"1": 8, "2": 4, "3": 8})"));
  EXPECT_EQ(working["totalMonths"], 8);
  // The chosen plan's 21 months less 8.
  EXPECT_EQ(working["monthsSaved"], 13);
  EXPECT_GT(working["interestSaved"].get<double>(), 0);
  const Json& chart = answer["chart"];
  // Months 0 to 8: the line ends with its own plan and is not stretched to the chosen plan's 22
  // points.
  EXPECT_EQ(chart["working"].size(), 9u);
  ASSERT_EQ(chart["scenarios"].size(), 1u);
  EXPECT_EQ(chart["scenarios"][0]["name"], "Bonus");
  EXPECT_EQ(chart["scenarios"][0]["color"], "#3b82f6");
  // The scenario has the same event, strategy and extra as the working plan, so the two lines must
  // match exactly.
  EXPECT_EQ(chart["scenarios"][0]["values"], chart["working"]);

  off["enabled"] = false;
  // A list with only disabled events counts as no events, so the working plan is null, not a copy
  // of the chosen one.
  Json none = plan({{"events", {off}}});
  EXPECT_EQ(none["working"], nullptr);
  EXPECT_EQ(none["chart"]["working"], nullptr);
}

// With equal balances, rates and minimums neither strategy has a better order, so the savings are
// exactly 0.
TEST_F(DebtPlannerCommands, EqualDebtsSaveNothing) {
  cards({{"Visa", "credit", -1000, 18, 100, std::nullopt},
         {"Mastercard", "credit", -1000, 18, 100, std::nullopt}});
  Json answer = plan({{"extraPayment", "50"}});
  EXPECT_EQ(answer["monthsSaved"], 0);
  EXPECT_EQ(answer["interestSaved"], 0);
}

// Nothing ever pays the debt down: the plan runs its 600 months, and the chart stops at 10 years.
TEST_F(DebtPlannerCommands, ADebtThatIsNeverPaidRunsFiftyYears) {
  // No rate, no minimum and no extra: the 5000 neither grows nor shrinks.
  cards({{"Loan from Mom", "other", -5000, std::nullopt, std::nullopt, std::nullopt}});
  Json answer = plan();
  EXPECT_EQ(answer["snowball"]["duration"], "50 years");
  // Months 0 to 120, the chart's limit of 120 months plus the starting point.
  EXPECT_EQ(answer["chart"]["labels"].size(), 121u);
  EXPECT_EQ(answer["chart"]["labels"].back(), "10y");
  EXPECT_EQ(answer["chart"]["current"].size(), 121u);
}

// At 0 % each horizon needs the balance over its months; minimums that cover it need nothing.
TEST_F(DebtPlannerCommands, TargetsAtNoInterest) {
  // The first card has no rate and the second a stored 0; both must count as no interest.
  cards({{"Loan from Mom", "other", -1200, std::nullopt, 60, std::nullopt},
         {"Store card", "credit", -2400, 0, std::nullopt, std::nullopt}});
  std::vector<double> needed;
  const Json answer = plan();
  for (const Json& target : answer["targets"]) needed.push_back(target["extraNeeded"]);
  // 12 months: 100 + 200 - 60; 24: 50 + 100 - 60; 36: 33.33 + 66.67 - 60; 60: 20 + 40 < 60.
  EXPECT_EQ(needed.size(), 4u);
  EXPECT_DOUBLE_EQ(needed[0], 240);
  EXPECT_DOUBLE_EQ(needed[1], 90);
  // Thirds of a hundred have no exact binary form, so this one is compared within a tolerance.
  EXPECT_NEAR(needed[2], 40, 1e-9);
  EXPECT_EQ(needed[3], 0);
}

// No cards are needed, since the argument itself is refused. The message names the argument, the
// set and the command.
TEST_F(DebtPlannerCommands, AnUnknownStrategyIsRefused) {
  EXPECT_EQ(refusal("debt_planner", {{"strategy", "fastest"}}),
            "invalid args `strategy` for command `plugin:debts|debt_planner`: expected "
            "\"snowball\" or \"avalanche\"");
}

}  // namespace
}  // namespace quor
