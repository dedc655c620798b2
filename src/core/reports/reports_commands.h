#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The set "reports": compute_report {period ("6mo"), customStart (""), customEnd ("")} on
// today's local date, answering {start, end, dayBuckets, buckets [{key, endKey}], startPoint
// ({date, netWorth, accounts}, or null from two buckets on), netWorth, income, expenses,
// categories [{category, amount}], monthVsMonth {thisMonth, lastMonth, rows [{category, last,
// this, change}]}, accounts [{id, name, color, balances}], hasTransactions}; see
// report_figures.h for what each figure is.
CommandSet reports_commands(DataStore& store);

// The same on the process's store.
CommandSet reports_commands();

}  // namespace quor
