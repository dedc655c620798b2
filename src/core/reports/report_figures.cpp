#include "core/reports/report_figures.h"

#include "core/ledger/ledger_accounts.h"
#include "core/money/cents.h"
#include "core/sqlite/query.h"
#include "core/sqlite/statement.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace quor {
namespace {

// The least text above every text that begins with `key`, whose characters are ASCII.
std::string after_prefix(std::string key) {
  ++key.back();
  return key;
}

// NULL reads as 0, which no card created by the program has; only then is the class asked.
std::optional<std::int64_t> optional_id(const Statement& row, int column) {
  const std::int64_t id = row.column_integer(column);
  if (id == 0 && row.column_class(column) == StorageClass::null) return std::nullopt;
  return id;
}

// Net worth and every card's balance, moved on transaction by transaction.
class RunningBalances {
 public:
  explicit RunningBalances(const std::vector<Account>& cards) {
    for (const Account& card : cards) {
      index_.emplace(card.id, cards_.size());
      cards_.push_back(card.starting_balance);
      total_ += card.starting_balance;
    }
  }

  // A transaction on a card that is not listed, or on none, moves net worth alone.
  void add(std::optional<std::int64_t> card, double amount) {
    total_ += amount;
    if (!card) return;
    if (auto found = index_.find(*card); found != index_.end()) cards_[found->second] += amount;
  }

  double total() const { return total_; }
  const std::vector<double>& cards() const { return cards_; }

 private:
  double total_ = 0;
  std::vector<double> cards_;
  std::unordered_map<std::int64_t, std::size_t> index_;
};

// Transfers and any other type count in the balances alone.
enum class Flow { other, income, expense };

struct PeriodRow {
  std::string date;
  std::optional<std::int64_t> account_id;
  double amount = 0;
  Flow flow = Flow::other;
  // Read for expenses only.
  std::string category;
  std::int64_t id = 0;
};

// One month's sum of the amounts on one card (none: no card) of one flow.
struct MonthCell {
  std::optional<std::int64_t> account_id;
  double amount = 0;
  Flow flow = Flow::other;
};

// Walks the transactions from the period's first bucket on in date order, once: the running
// balances are taken at each bucket's end as the walk passes it, the bucket whose key begins
// the date takes the row's income or expense, and the period's expenses are summed per
// category.
class PeriodWalk {
 public:
  PeriodWalk(Report& report, RunningBalances& balances)
      : report_(report),
        balances_(balances),
        buckets_(report.span.buckets),
        key_length_(buckets_.empty() ? 0 : buckets_.front().key.size()),
        expense_sums_(buckets_.size(), 0.0) {
    report_.income.assign(buckets_.size(), 0.0);
  }

  void add(const PeriodRow& row) {
    if (row.date > report_.span.day_before_start) {
      take_balances_before(row.date);
      balances_.add(row.account_id, row.amount);
    }
    add_to_bucket(row);
    if (row.flow == Flow::expense && row.date >= report_.span.start && row.date <= report_.span.end)
      categories_.add(row.category, row.amount, row.date, row.id);
  }

  // A whole month inside the period at once, in its place in date order: what its rows
  // would have moved, summed per card and flow from the kept totals. Its expenses per category
  // are added apart (add_categories), after one look for each category's newest row.
  void add_month(const std::string& month, const std::vector<MonthCell>& cells) {
    take_balances_before(month);
    for (const MonthCell& cell : cells) {
      balances_.add(cell.account_id, cell.amount);
      add_to_bucket(PeriodRow{month, cell.account_id, cell.amount, cell.flow, {}, 0});
    }
  }

  void add_categories(const std::string& category, double size, const std::string& newest_date,
                      std::int64_t newest_id) {
    categories_.add(category, size, newest_date, newest_id);
  }

  void finish() {
    take_balances_before(std::nullopt);
    for (double sum : expense_sums_) report_.expenses.push_back(std::fabs(sum));
    report_.categories = categories_.ranked();
  }

 private:
  // Takes the balances of every bucket that ends before `date` (all of them at the end).
  void take_balances_before(const std::optional<std::string>& date) {
    while (taken_ < buckets_.size() && (!date || buckets_[taken_].end_key < *date)) {
      report_.net_worth.push_back(balances_.total());
      for (std::size_t card = 0; card < report_.accounts.size(); ++card)
        report_.accounts[card].balances.push_back(balances_.cards()[card]);
      ++taken_;
    }
  }

  void add_to_bucket(const PeriodRow& row) {
    if (row.flow == Flow::other) return;
    const std::string_view key = std::string_view(row.date).substr(0, key_length_);
    while (bucket_ < buckets_.size() && buckets_[bucket_].key < key) ++bucket_;
    if (bucket_ == buckets_.size() || buckets_[bucket_].key != key) return;
    if (row.flow == Flow::income)
      report_.income[bucket_] += row.amount;
    else
      expense_sums_[bucket_] += row.amount;
  }

  Report& report_;
  RunningBalances& balances_;
  const std::vector<ReportBucket>& buckets_;
  std::size_t key_length_;
  std::vector<double> expense_sums_;
  CategoryTotals categories_;
  std::size_t taken_ = 0;
  std::size_t bucket_ = 0;
};

// One row of the walk into `into`, reused from row to row. A report over years reads every
// transaction, and each column asked is a call into SQLite that takes the connection's lock (an
// eighth of a ten-year report's time in a profile), so the type comes as a code and the
// category and id, which only expenses use, are read for expenses alone.
void read_period_row(const Statement& row, PeriodRow& into) {
  into.date = row.column_text(0);
  into.account_id = optional_id(row, 1);
  into.amount = row.column_real(2);
  into.flow = static_cast<Flow>(row.column_integer(3));
  if (into.flow != Flow::expense) return;
  into.category = row.column_text(4);
  into.id = row.column_integer(5);
}

// The sums through `day`: the months before its month from the cells of `transaction_totals`
// (a date sorts before the month's text exactly when its cell's key does), the rows of its month
// up to it through the date index. Reading every earlier row instead made a six-month report
// grow with the whole history (236 ms at 1 000 000 transactions). A cell without a card is
// keyed 0, which no card has, so it moves net worth alone.
void add_balances_through(Connection& db, const std::string& day, RunningBalances& balances) {
  const std::string month = day.substr(0, 7);
  auto add = [&](const Statement& row) { balances.add(optional_id(row, 0), row.column_real(1)); };
  for_each_row(db,
               "SELECT account_key, TOTAL(amount_sum) FROM transaction_totals WHERE month < ?"
               " GROUP BY account_key",
               {month}, add);
  for_each_row(db,
               "SELECT account_id, TOTAL(amount) FROM transactions WHERE date >= ? AND date <= ?"
               " GROUP BY account_id",
               {month, day}, add);
}

constexpr const char* kFlow = "CASE type WHEN 'income' THEN 1 WHEN 'expense' THEN 2 ELSE 0 END";

// The rows dated from `from` to below `below`, in date order.
void walk_rows(Connection& db, PeriodWalk& walk, const std::string& from,
               const std::string& below) {
  PeriodRow read;
  for_each_row(db,
               std::string("SELECT date, account_id, amount, ") + kFlow +
                   ", COALESCE(category, 'Other'), id"
                   " FROM transactions WHERE date >= ? AND date < ? ORDER BY date",
               {from, below}, [&](const Statement& row) {
                 read_period_row(row, read);
                 walk.add(read);
               });
}

// Every date of a month lies between its key and the key followed by the highest character.
std::string past_month(const std::string& month) {
  return month + "\U0010FFFF";
}

// The months `first` to `last` from their cells of `transaction_totals`, and their expenses per
// category with each category's newest row among them (a missing category counts as "Other",
// so that one takes the newest of both).
void walk_months(Connection& db, PeriodWalk& walk, const std::string& first,
                 const std::string& last) {
  std::string month;
  std::vector<MonthCell> cells;
  for_each_row(db,
               std::string("SELECT month, account_key, ") + kFlow +
                   ", TOTAL(amount_sum) FROM transaction_totals WHERE month >= ? AND month <= ?"
                   " GROUP BY 1, 2, 3 ORDER BY 1",
               {first, last}, [&](const Statement& cell) {
                 if (cell.column_text(0) != month) {
                   if (!cells.empty()) walk.add_month(month, cells);
                   month = cell.column_text(0);
                   cells.clear();
                 }
                 cells.push_back({optional_id(cell, 1), cell.column_real(3),
                                  static_cast<Flow>(cell.column_integer(2))});
               });
  if (!cells.empty()) walk.add_month(month, cells);
  std::vector<std::pair<std::string, double>> sizes;
  for_each_row(db,
               "SELECT CASE typeof(category_key) WHEN 'text' THEN category_key ELSE 'Other' END,"
               " TOTAL(absolute_sum) FROM transaction_totals WHERE type = 'expense'"
               " AND month >= ? AND month <= ? GROUP BY 1",
               {first, last}, [&](const Statement& row) {
                 sizes.emplace_back(row.column_text(0), row.column_real(1));
               });
  // Down the category's index from the last month's end; "+type" keeps SQLite from walking
  // every expense through idx_tx_type instead.
  for (const auto& [category, size] : sizes) {
    std::pair<std::string, std::int64_t> found;
    const SqlValue text(category);
    for (const SqlValue& key : {text, category == "Other" ? SqlValue() : text})
      for_each_row(db,
                   "SELECT date, id FROM transactions WHERE category IS ? AND +type = 'expense'"
                   " AND date >= ? AND date < ? ORDER BY date DESC, id DESC LIMIT 1",
                   {key, first, past_month(last)}, [&](const Statement& row) {
                     found = std::max(found, std::pair(row.column_text(0), row.column_integer(1)));
                   });
    walk.add_categories(category, size, found.first, found.second);
  }
}

// "YYYY-MM" of the month `months` after the month of the date `day` ("YYYY-MM-DD").
std::string month_from(const std::string& day, int months) {
  const std::optional<CivilDate> date = parse_civil_date(day);
  if (!date) return day.substr(0, 7);
  return month_key_back(*date, -months);
}

// The rows any bucket or the period can take, in date order: from the first bucket's key (or
// the day before the start) to the end of the last bucket and of the period. The whole months
// that lie inside the period, its first month when it starts on the 1st and not its last, come
// from the kept totals when the buckets are months: a ten-year report read a million rows
// (473 ms); only the edges are read row by row.
void walk_period(Connection& db, PeriodWalk& walk, const ReportSpan& span) {
  std::string from = span.day_before_start;
  std::string below = after_prefix(span.end);
  if (!span.buckets.empty()) {
    from = std::min(from, span.buckets.front().key);
    below = std::max(
        {below, after_prefix(span.buckets.back().key), after_prefix(span.buckets.back().end_key)});
  }
  const std::string first = month_from(span.start, span.start.ends_with("-01") ? 0 : 1);
  const std::string last = month_from(span.end, -1);
  if (span.day_buckets || span.buckets.empty() || first > last || from > first) {
    walk_rows(db, walk, from, below);
  } else {
    walk_rows(db, walk, from, first);
    walk_months(db, walk, first, last);
    walk_rows(db, walk, past_month(last), below);
  }
  walk.finish();
}

// The expenses of the two months, found by date: "+type" keeps SQLite from reading every expense
// through idx_tx_type instead, which it prefers on a database without statistics (13 ms instead
// of 0.2 ms at 100 000 transactions).
MonthComparison compare_with_last_month(Connection& db, const CivilDate& today) {
  MonthComparison comparison{month_key_back(today, 0), month_key_back(today, 1), {}};
  CategoryTotals last;
  CategoryTotals now;
  for_each_row(db,
               "SELECT substr(date, 1, 7), date, COALESCE(category, 'Other'), amount, id"
               " FROM transactions WHERE +type = 'expense' AND date >= ? AND date < ?"
               " AND substr(date, 1, 7) IN (?, ?)",
               {comparison.last_month, after_prefix(comparison.this_month), comparison.last_month,
                comparison.this_month},
               [&](const Statement& row) {
                 CategoryTotals& month = row.column_text(0) == comparison.this_month ? now : last;
                 month.add(row.column_text(2), row.column_real(3), row.column_text(1),
                           row.column_integer(4));
               });
  comparison.rows = compare_months(last, now);
  return comparison;
}

void round_each(std::vector<double>& values) {
  for (double& value : values) value = round_cents(value);
}

// The sums are walked unrounded and rounded once here, at the answer's edge.
void round_figures(Report& report) {
  round_each(report.net_worth);
  round_each(report.income);
  round_each(report.expenses);
  for (CardBalances& card : report.accounts) round_each(card.balances);
  if (report.start_point) {
    report.start_point->net_worth = round_cents(report.start_point->net_worth);
    round_each(report.start_point->accounts);
  }
}

}  // namespace

Report compute_report(Connection& db, const ReportRequest& request, const CivilDate& today) {
  Report report;
  report.span = report_span(request, today);
  const std::vector<Account> cards = list_accounts(db);
  for (const Account& card : cards) report.accounts.push_back({card.id, card.name, card.color, {}});

  RunningBalances balances(cards);
  add_balances_through(db, report.span.day_before_start, balances);
  if (report.span.buckets.size() < 2)
    report.start_point =
        ReportStartPoint{report.span.day_before_start, balances.total(), balances.cards()};
  PeriodWalk walk(report, balances);
  walk_period(db, walk, report.span);

  round_figures(report);
  report.month_vs_month = compare_with_last_month(db, today);
  report.has_transactions =
      std::get<std::int64_t>(select_value(db, "SELECT EXISTS (SELECT 1 FROM transactions)")) != 0;
  return report;
}

}  // namespace quor
