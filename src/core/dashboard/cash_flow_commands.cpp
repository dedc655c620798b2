// The JSON face of the cash-flow forecast.
#include "core/dashboard/cash_flow_commands.h"

#include "core/dashboard/cash_flow_forecast.h"
#include "core/dashboard/dashboard_rows.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

// The last field is signed, unlike `expenses`: an expense item of 500 due that day gives expenses
// 500 and recurringExpenses -500, an income item of 1000 gives 1000.
Json point_json(const ForecastPoint& p) {
  return {{"date", p.date},
          {"balance", p.balance},
          {"income", p.income},
          {"expenses", p.expenses},
          {"recurringExpenses", p.recurring_expenses}};
}

Json total_json(const ForecastTotal& t) {
  return {{"income", t.income},
          {"expenses", t.expenses},
          {"net", t.net},
          {"balanceChange", t.balance_change}};
}

// The keys rely on the order in which build_forecast fills `totals`: 30, 60, then 90 days.
Json forecast_json(const Forecast& forecast) {
  return {{"startingValue", forecast.starting_value},
          {"points", list_json(forecast.points, point_json)},
          {"totals",
           {{"days30", total_json(forecast.totals[0])},
            {"days60", total_json(forecast.totals[1])},
            {"days90", total_json(forecast.totals[2])}}}};
}

}  // namespace

void add_cash_flow_commands(CommandSet& set, DataStore& store) {
  set.add(read_then_run(
      store, "build_forecast", Access::read, [](const Args& args) { return today_arg(args); },
      [](Connection& db, const CivilDate& today) {
        // Taken from the same function build_forecast uses for its own cut, so the rows read and
        // the rows counted start on one day.
        const std::string window_start = format_civil_date(forecast_window_start(today));
        return forecast_json(
            build_forecast(list_forecast_rows(db, window_start, today), list_recurring(db), today));
      }));
}

}  // namespace quor
