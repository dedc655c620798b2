/*
 * Tests compute_alerts without a database. Small builders make items with just the fields a rule
 * needs, and each entry of a case table changes an empty Inputs through its setup function. The
 * compute helper then sums the listed transactions into the month's figures and runs the rules for
 * the case's day. The table pins limits, rounding, wording and links one rule at a time, while a
 * second test sets off all the rules together and compares only the order of the keys.
 */
#include "core/alerts/alert_rules.h"

#include "core/alerts/alert_month_plain.h"

#include <gtest/gtest.h>

#include <functional>

namespace quor {
namespace {

using enum AlertSeverity;

// The rules' inputs with the month's transactions, summed as the loader sums them.
struct Inputs : AlertInputs {
  // The rules never see these rows, only the figures compute derives from them, so rows of other
  // months may be listed to show that they are left out.
  std::vector<Transaction> transactions;
};

// Takes the amount as signed. The row goes on card 1, so a budget limited to that card counts it
// unless a case changes account_id.
Transaction entry(const std::string& date, double amount, const std::string& type,
                  const std::string& category = "Other") {
  Transaction t;
  t.date = date;
  t.amount = amount;
  t.type = type;
  t.category = category;
  t.account_id = 1;
  return t;
}

// Takes the size of the expense and stores it negative: 300 becomes -300.
Transaction expense(const std::string& date, double amount, const std::string& category = "Other") {
  return entry(date, -amount, "expense", category);
}

// Leaves account_id unset, so the budget is not tied to one card.
Budget budget(std::int64_t id, const std::string& category, double limit) {
  Budget b;
  b.id = id;
  b.category = category;
  b.monthly_limit = limit;
  return b;
}

AccountWithBalance card(std::int64_t id, const std::string& name, double balance) {
  AccountWithBalance c;
  c.id = id;
  c.name = name;
  c.balance = balance;
  return c;
}

// The amount 7500.5 makes the alert text show both the no-break space between thousands and the
// decimal comma.
RecurringTransaction bill(std::int64_t id, const std::string& due) {
  RecurringTransaction r;
  r.id = id;
  r.description = "Rent";
  r.amount = 7500.5;
  r.type = "expense";
  r.next_due_date = due;
  return r;
}

// The saved sum goes into manual_amount; a case that sets account_id has its progress taken from
// that card's balance instead.
SavingsGoal goal(std::int64_t id, const std::string& date, double saved, double target = 1000) {
  SavingsGoal g;
  g.id = id;
  g.name = "Trip";
  g.target_date = date;
  g.manual_amount = saved;
  g.target_amount = target;
  return g;
}

// Money owed is a negative balance: -900 against a limit of 1000 is 90 % use, which gives the
// milder alert, while -800 is 80 % and gives none.
AccountWithBalance credit_card(double balance, double limit) {
  AccountWithBalance c = card(2, "Visa", balance);
  c.credit_limit = limit;
  return c;
}

// Only the day of the month in `due` counts: 2026-03-14 seen on 2026-05-15 is one day late, not
// two months. A day the month lacks runs over into the next, so day 31 in April falls on 1 May,
// two days after 29 April.
AccountWithBalance owing_minimum(const std::string& due) {
  AccountWithBalance c = card(2, "Visa", -500);
  c.min_payment_amount = 150;
  c.min_payment_due_date = due;
  return c;
}

// Works on its own copy of the inputs, since it overwrites month; anything a setup put there is
// lost. An unreadable `today` makes value() throw, which fails the test.
std::vector<AppAlert> compute(const std::string& today, Inputs inputs) {
  inputs.month = testing::month_figures_of(inputs.transactions, today.substr(0, 7));
  return compute_alerts(inputs, parse_civil_date(today).value());
}

// One row of the table. The setup is a function, so each run fills a fresh Inputs, and `what` is
// printed when the comparison fails.
struct Case {
  const char* what;
  const char* today;
  std::function<void(Inputs&)> setup;
  const char* prefix;  // only the alerts whose keys start with it are compared
  std::vector<AppAlert> expected;
};

// Cases sit in pairs around a limit where they can, one value on it and one just past it. Expected
// alerts are compared whole, so a changed word, link or severity fails as surely as a wrong limit.
const Case kCases[] = {
    {"spending exactly the limit is neither over nor nearly over",
     "2026-05-15",
     [](Inputs& in) {
       // 300 + 200 = 500 is the whole limit, so this also pins that the nearing alert stops at 100
       // %.
       in.budgets = {budget(4, "Groceries", 500)};
       in.transactions = {expense("2026-05-03", 300, "Groceries"),
                          expense("2026-05-04", 200, "Groceries")};
     },
     "budget-",
     {}},
    {"80 % exactly is nearing; the rest is left rounded",
     "2026-05-15",
     [](Inputs& in) {
       // 80 % of 500.4 is 400.32, and the 100.08 left is shown as 100.
       in.budgets = {budget(4, "Groceries", 500.4)};
       in.transactions = {expense("2026-05-03", 400.32, "Groceries")};
     },
     "budget-",
     {{"budget-nearing-4-2026-05", info, "Almost over budget: Groceries",
       "You've used 80% of your Groceries budget - 100 left this month.", "/budgets"}}},
    {"over the limit; cash, other categories, other cards and other months do not count",
     "2026-05-15",
     [](Inputs& in) {
       // The budget covers card 1 only. Of the Groceries rows just the 100.01 of 9 May counts, a
       // cent above the limit; counting any of the others would not change the alert's text, as it
       // names no amount.
       Budget on_card = budget(4, "Groceries", 100);
       on_card.account_id = 1;
       // A limit of 0 gives no alert, even with 500 spent on Fuel.
       in.budgets = {budget(0, "Fuel", 0), on_card};
       Transaction cash = expense("2026-05-02", 500, "Groceries");
       cash.is_atm = true;
       Transaction elsewhere = expense("2026-05-02", 500, "Groceries");
       elsewhere.account_id = 2;
       in.transactions = {cash, elsewhere, expense("2026-04-30", 500, "Groceries"),
                          expense("2026-05-02", 500, "Fuel"),
                          expense("2026-05-09", 100.01, "Groceries")};
     },
     "budget-",
     {{"budget-over-4-2026-05", warning, "Over budget: Groceries",
       "You've spent past your Groceries limit this month - over by a real amount, not just "
       "close to it.",
       "/budgets"}}},
    {"no income: no expenses-above-income alert",
     "2026-05-15",
     [](Inputs& in) { in.transactions = {expense("2026-05-10", 9000)}; },
     "expenses-",
     {}},
    {"expenses above income, transfers left out",
     "2026-05-15",
     [](Inputs& in) {
       // Expenses of 100.5 pass the income of 100 by themselves. The transfer is there to show
       // that its presence does not disturb the alert.
       in.transactions = {entry("2026-05-01", 100, "income"), expense("2026-05-10", 100.5),
                          entry("2026-05-11", -500, "transfer")};
     },
     "expenses-",
     {{"expenses-exceed-income-2026-05", warning, "You've spent more than you've earned this month",
       "Expenses have overtaken income for this calendar month so far.", "/"}}},
    {"bills: overdue of any age, today, three days ahead; not four, not paused or automatic",
     "2026-05-15",
     [](Inputs& in) {
       RecurringTransaction paused = bill(5, "2026-05-15");
       paused.active = false;
       RecurringTransaction automatic = bill(6, "2026-05-15");
       automatic.auto_confirm = true;
       // From 2025-01-14 to 2026-05-15 is 365 + 121 = 486 days. The key carries the due date
       // rather than the month, so dismissing one due date does not hide the alert for the next.
       in.recurring = {bill(1, "2025-01-14"),
                       bill(2, "2026-05-14"),
                       bill(3, "2026-05-15"),
                       bill(4, "2026-05-18"),
                       bill(7, "2026-05-19"),
                       paused,
                       automatic};
     },
     "bill-",
     {{"bill-due-1-2025-01-14", warning, "Rent - overdue by 486d",
       "Recurring expense of 7\u00a0500,5 is overdue by 486d.", "/"},
      {"bill-due-2-2026-05-14", warning, "Rent - overdue by 1d",
       "Recurring expense of 7\u00a0500,5 is overdue by 1d.", "/"},
      {"bill-due-3-2026-05-15", info, "Rent - due today",
       "Recurring expense of 7\u00a0500,5 is due today.", "/"},
      {"bill-due-4-2026-05-18", info, "Rent - due in 3d",
       "Recurring expense of 7\u00a0500,5 is due in 3d.", "/"}}},
    {"card expiry within 60 days, expired ones of any age",
     "2026-05-15",
     [](Inputs& in) {
       AccountWithBalance soon = card(1, "Cheque", 0), old = card(2, "Old", 0),
                          later = card(3, "Later", 0), unreadable = card(4, "Odd", 0);
       // 16 days left in May, 30 in June and 14 in July make 60, the last day that still alerts;
       // `later` is one day beyond it.
       soon.card_expiry_date = "2026-07-14";
       old.card_expiry_date = "2020-01-01";
       later.card_expiry_date = "2026-07-15";
       // February has no day 30, so the date cannot be read and the card is skipped.
       unreadable.card_expiry_date = "2026-02-30";
       in.cards = {soon, old, later, unreadable};
     },
     "card-",
     {{"card-expiry-1-2026-07-14", info, "Cheque card expires in 60d",
       "Card on file for Cheque expires in 60d - time to check for a replacement.", "/accounts"},
      {"card-expiry-2-2020-01-01", warning, "Old card has expired",
       "Card on file for Old has expired - time to check for a replacement.", "/accounts"}}},
    {"loyalty points: only cards holding points",
     "2026-05-15",
     [](Inputs& in) {
       // Both cards share the expiry date, so the points balance alone decides which one alerts.
       AccountWithBalance points = card(1, "Cheque", 0), none = card(2, "Empty", 0);
       points.loyalty_points = 120;
       points.points_expiry = "2026-05-15";
       none.points_expiry = "2026-05-15";
       in.cards = {points, none};
     },
     "loyalty-",
     {{"loyalty-expiry-1-2026-05-15", info, "Cheque points expire today",
       "Loyalty points for Cheque expire today - use them before they're gone.", "/accounts/1"}}},
    {"an overdraft used exactly to its limit is nearing, not exceeded",
     "2026-05-15",
     [](Inputs& in) {
       AccountWithBalance c = card(2, "Cheque", -1000);
       // 1000 used of 1000 is 100 %, yet "exceeded" needs more than the limit.
       c.overdraft_limit = 1000;
       in.cards = {c};
     },
     "overdraft-",
     {{"overdraft-nearing-2-2026-05", info, "Approaching overdraft limit: Cheque",
       "Cheque has used 100% of its 1\u00a0000 overdraft.", "/accounts/2"}}},
    {"an overdraft past its limit",
     "2026-05-15",
     [](Inputs& in) {
       AccountWithBalance c = card(2, "Cheque", -1000.01);
       // The limit has cents so that the text must show them as 999,99.
       c.overdraft_limit = 999.99;
       in.cards = {c};
     },
     "overdraft-",
     {{"overdraft-exceeded-2-2026-05", warning, "Overdraft limit exceeded: Cheque",
       "Cheque is past its 999,99 overdraft limit - fees may apply.", "/accounts/2"}}},
    {"credit use of exactly 90 % is rising",
     "2026-05-15",
     [](Inputs& in) { in.cards = {credit_card(-900, 1000)}; },
     "credit-",
     {{"credit-util-nearing-2-2026-05", info, "Credit utilization rising: Visa",
       "Using 90% of credit limit. Consider paying down to stay under 80%.", "/accounts/2"}}},
    {"credit use of exactly 80 % gives nothing",
     "2026-05-15",
     [](Inputs& in) { in.cards = {credit_card(-800, 1000)}; },
     "credit-",
     {}},
    {"credit use above 90 % with rounded figures",
     "2026-05-15",
     [](Inputs& in) { in.cards = {credit_card(-950.5, 1000.4)}; },
     "credit-",
     {{"credit-util-high-2-2026-05", warning, "High credit utilization: Visa",
       "Using 95% of credit limit (951 of 1\u00a0000). Over 90% hurts your credit score.",
       "/accounts/2"}}},
    {"a minimum payment on day 31 seen on 29 April is due on 1 May",
     "2026-04-29",
     [](Inputs& in) { in.cards = {owing_minimum("2026-01-31")}; },
     "min-",
     {{"min-payment-due-soon-2-2026-04", info, "Min payment due soon: Visa",
       "R150 due in 2 days (2026-01-31).", "/accounts/2"}}},
    {"a minimum payment due yesterday: 1 day, singular",
     "2026-05-15",
     [](Inputs& in) { in.cards = {owing_minimum("2026-03-14")}; },
     "min-",
     {{"min-payment-overdue-2-2026-05", warning, "Min payment overdue: Visa",
       "R150 was due 1 day ago on 2026-03-14.", "/accounts/2"}}},
    {"a minimum payment due seven days ago, or by a text without digits, gives nothing",
     "2026-05-15",
     [](Inputs& in) {
       // The text "soon" holds no day number, so the card is skipped. It gets its own id, so an
       // alert from it could be told from the other card's.
       AccountWithBalance unreadable = owing_minimum("soon");
       unreadable.id = 3;
       in.cards = {owing_minimum("2026-05-08"), unreadable};
     },
     "min-",
     {}},
    {"a minimum payment stored as a bare day, due today",
     "2026-05-15",
     [](Inputs& in) { in.cards = {owing_minimum("15")}; },
     "min-",
     {{"min-payment-due-soon-2-2026-05", info, "Min payment due soon: Visa",
       "R150 due in 0 days (15).", "/accounts/2"}}},
    {"goal deadlines: 30 days info, 31 none, 6 a warning, 100 % never",
     "2026-05-15",
     [](Inputs& in) {
       // Nothing is saved by hand here; the 25 % comes from card 9, whose balance of 250.5 is set
       // against the target of 1000.
       SavingsGoal on_card = goal(4, "2026-05-16", 0);
       on_card.account_id = 9;
       in.cards = {card(9, "Savings", 250.5)};
       // The alerts follow this list's order, not the deadlines. Goal 3 is left out because it has
       // reached its target, and goal 6 has a target of 0, which must read as 0 % instead of
       // dividing by it.
       in.goals = {goal(1, "2026-06-14", 333),
                   goal(2, "2026-06-15", 0),
                   goal(3, "2026-05-21", 1000),
                   goal(5, "2026-05-21", 0),
                   on_card,
                   goal(6, "2026-05-15", 5, 0)};
     },
     "goal-",
     {{"goal-deadline-1-2026-06-14", info, "Goal \"Trip\" due in 30 days",
       "You're at 33% of your 1\u00a0000 target - due in 30 days.", "/goals"},
      {"goal-deadline-5-2026-05-21", warning, "Goal \"Trip\" due in 6 days",
       "You're at 0% of your 1\u00a0000 target - due in 6 days.", "/goals"},
      {"goal-deadline-4-2026-05-16", warning, "Goal \"Trip\" due tomorrow",
       "You're at 25% of your 1\u00a0000 target - due tomorrow.", "/goals"},
      {"goal-deadline-6-2026-05-15", warning, "Goal \"Trip\" due today",
       "You're at 0% of your 0 target - due today.", "/goals"}}},
    {"nothing logged this month: silent",
     "2026-05-15",
     [](Inputs& in) { in.transactions = {expense("2026-04-01", 10)}; },
     "no-",
     {}},
    {"the month's latest transaction 7 days ago",
     "2026-05-15",
     [](Inputs& in) {
       // The latest date counts, not the first: 8 May is 7 days back, while 2 May would give 13.
       in.transactions = {expense("2026-05-02", 10), expense("2026-05-08", 10)};
     },
     "no-",
     {{"no-transactions-2026-05", info, "You haven't logged a transaction in a week",
       "Your last transaction was 7 days ago. Quick catch-up takes a minute.", "/transactions"}}},
    {"the month's latest transaction 14 days ago",
     "2026-05-15",
     [](Inputs& in) { in.transactions = {expense("2026-05-01", 10)}; },
     "no-",
     {{"no-transactions-2026-05", info, "It's been a while since you logged anything",
       "Your last transaction was 14 days ago. Keeping records current makes your reports "
       "more accurate.",
       "/transactions"}}},
    {"cash withdrawals above 30 % of spending",
     "2026-05-15",
     [](Inputs& in) {
       // 62.5 of 62.5 + 37.5 is 62.5 %, a half that is shown rounded up to 63 %.
       Transaction cash = expense("2026-05-14", 62.5);
       cash.is_atm = true;
       in.transactions = {cash, expense("2026-05-14", 37.5)};
     },
     "atm-",
     {{"atm-heavy-2026-05", info, "A lot of cash withdrawals this month",
       "ATM withdrawals are 63% of your spending. Consider using cards for rewards or "
       "tracking.",
       "/transactions"}}},
    {"fees of 1 234.5 read 1 234,50, as every figure does",
     "2026-05-15",
     [](Inputs& in) {
       // Unlike the bill's 7500.5, which reads with one decimal, the fee total is shown with two.
       Transaction fee = expense("2026-05-14", 1234.5);
       fee.is_fee = true;
       in.transactions = {fee};
     },
     "fees-",
     {{"fees-this-month-2026-05", info, "You've paid 1\u00a0234,50 in bank fees this month",
       "Bank fees add up quietly. Check if your account package or fee structure is still "
       "right for you.",
       "/transactions"}}},
    {"on the first of the month only that day's transactions count",
     "2026-06-01",
     [](Inputs& in) {
       // The fee is one day old but belongs to May, so June's total stays at zero and no alert
       // comes.
       Transaction fee = expense("2026-05-31", 3);
       fee.is_fee = true;
       in.transactions = {fee};
     },
     "fees-",
     {}},
};

TEST(ComputeAlerts, EdgeCases) {
  for (const Case& c : kCases) {
    Inputs inputs;
    c.setup(inputs);
    std::vector<AppAlert> shown;
    for (const AppAlert& alert : compute(c.today, inputs)) {
      // A setup can set off other rules as well: the 9000 expense on 10 May would matter to any
      // rule that reads spending. The prefix keeps each case to its own rule, and an empty
      // expected list means no key with that prefix.
      if (alert.key.starts_with(c.prefix)) shown.push_back(alert);
    }
    EXPECT_EQ(shown, c.expected) << c.what;
  }
}

// One month that sets off every rule: the sixteen kinds come out in rule order, a rule's items
// in their list's order.
TEST(ComputeAlerts, RulesApplyInTheirOrder) {
  // Thirteen rules give sixteen kinds because overdraft, minimum payment and credit use each have
  // a stronger and a milder form. Cards 2 and 3 are set to take one form each.
  Inputs in;
  // Food at 150 of 100 is over and Fuel at 85 of 100 is nearing. Their keys stand apart in the
  // result, since the nearing rule runs after the loyalty rule.
  in.budgets = {budget(1, "Food", 100), budget(2, "Fuel", 100)};
  // Expenses come to 150 + 85 + 500 + 5 = 740, so cash is about 68 % of them and they far exceed
  // the income of 100.
  Transaction cash = expense("2026-05-08", 500);
  cash.is_atm = true;
  Transaction fee = expense("2026-05-08", 5);
  fee.is_fee = true;
  // The latest of these dates is 8 May, seven days before the 15th, which sets off the reminder
  // about logging. A later row would silence it.
  in.transactions = {entry("2026-05-01", 100, "income"), expense("2026-05-02", 150, "Food"),
                     expense("2026-05-02", 85, "Fuel"), cash, fee};
  in.recurring = {bill(1, "2026-05-16")};
  AccountWithBalance first = card(1, "Cheque", 0);
  first.card_expiry_date = "2026-06-01";
  first.loyalty_points = 50;
  first.points_expiry = "2026-05-20";
  // Due on the 13th is two days late and due on the 16th is a day ahead.
  AccountWithBalance over = owing_minimum("2026-05-13"), near = owing_minimum("2026-05-16");
  // Owing 1200 is past the overdraft of 1000 and is 96 % of the credit limit of 1250, so both
  // stronger forms apply.
  over.balance = -1200;
  over.overdraft_limit = 1000;
  over.credit_limit = 1250;
  near.id = 3;
  // Owing 900 is 90 % of both limits, which gives the milder form of each.
  near.balance = -900;
  near.overdraft_limit = 1000;
  near.credit_limit = 1000;
  in.cards = {first, over, near};
  in.goals = {goal(1, "2026-05-25", 0)};

  std::vector<std::string> keys;
  // Only keys are collected, as the table above already pins the texts.
  for (const AppAlert& alert : compute("2026-05-15", in)) keys.push_back(alert.key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{
                "budget-over-1-2026-05", "expenses-exceed-income-2026-05", "bill-due-1-2026-05-16",
                "card-expiry-1-2026-06-01", "loyalty-expiry-1-2026-05-20",
                "budget-nearing-2-2026-05", "overdraft-exceeded-2-2026-05",
                "overdraft-nearing-3-2026-05", "min-payment-overdue-2-2026-05",
                "min-payment-due-soon-3-2026-05", "credit-util-high-2-2026-05",
                "credit-util-nearing-3-2026-05", "goal-deadline-1-2026-05-25",
                "no-transactions-2026-05", "atm-heavy-2026-05", "fees-this-month-2026-05"}));
}

}  // namespace
}  // namespace quor
