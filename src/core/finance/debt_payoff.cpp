/*
 * Simulates paying off a list of debts month by month and reports when each is cleared and what
 * interest it costs. Each month applies rate and extra payment changes, adds interest, pays the
 * minimums, then the lump sums, then puts the extra on one target debt after another. All steps
 * work on the same balances, and every payment goes through one method that also notes when a debt
 * is cleared. The order of the steps decides the figures, since each sees what the one before
 * left.
 */
#include "core/finance/debt_payoff.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quor::finance {
namespace {

// Fifty years. It ends the simulation when the payments never outrun the interest.
constexpr int kMonthCap = 600;
// Below this a balance, a total or the unspent extra counts as nothing.
constexpr double kCent = 0.01;

// Refuses a missing, negative, fractional or non-finite month, which could never match the
// simulation's whole-number month counter.
bool is_usable_month(const std::optional<double>& month) {
  return month && std::isfinite(*month) && *month >= 0 && std::trunc(*month) == *month;
}

// The state of one payoff simulation; debts are addressed by their place in the list.
class Simulation {
 public:
  Simulation(const std::vector<DebtEntry>& debts, double extra_payment, std::string_view strategy,
             const std::vector<PayoffEvent>& events);
  PayoffPlan run();

 private:
  void apply_start_of_month_events();
  void accrue_interest();
  void pay_minimums();
  void pay_lump_sums();
  void pay_extra();
  void pay(size_t debt, double amount);
  void record_point();
  double total() const;
  std::optional<size_t> find(const std::optional<std::string>& id) const;

  // A reference, so the caller's list must outlive the simulation. It keeps the starting balances
  // and minimum payments, while the balances below change.
  const std::vector<DebtEntry>& debts_;
  std::vector<double> balances_;
  // Yearly rates in percent, copied because events may change them.
  std::vector<double> rates_;
  // The month in which each debt reached zero, empty while it is still owed.
  std::vector<std::optional<int>> paid_off_;
  std::vector<size_t> order_;
  std::vector<PayoffEvent> events_;
  double extra_;
  // A place in order_, not in the debt list. It only moves forward, because a cleared debt gets no
  // new balance.
  size_t target_ = 0;
  int month_ = 0;
  double total_interest_ = 0;
  std::vector<PayoffPoint> timeline_;
};

// "snowball" puts the smallest balance first, and any other strategy the highest rate. Ties keep
// the order of the list. The order is settled from the starting figures, so a later rate change
// does not move a debt.
std::vector<size_t> payoff_order(const std::vector<DebtEntry>& debts, std::string_view strategy) {
  std::vector<size_t> order(debts.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (strategy == "snowball")
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return debts[a].balance < debts[b].balance; });
  else
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return debts[a].rate > debts[b].rate; });
  return order;
}

// Events with unusable months are dropped here, so the rest of the simulation may read the month
// without testing for it. The sort is stable: of two rate changes for one debt in the same month,
// the later in the list wins.
std::vector<PayoffEvent> usable_events_by_month(const std::vector<PayoffEvent>& events) {
  std::vector<PayoffEvent> usable;
  for (const auto& event : events)
    if (is_usable_month(event.month)) usable.push_back(event);
  std::stable_sort(usable.begin(), usable.end(),
                   [](const PayoffEvent& a, const PayoffEvent& b) { return *a.month < *b.month; });
  return usable;
}

Simulation::Simulation(const std::vector<DebtEntry>& debts, double extra_payment,
                       std::string_view strategy, const std::vector<PayoffEvent>& events)
    : debts_(debts),
      paid_off_(debts.size()),
      order_(payoff_order(debts, strategy)),
      events_(usable_events_by_month(events)),
      extra_(extra_payment) {
  // Ids must be unique because the plan's results are keyed by id, and a second debt with the same
  // id would overwrite the first.
  for (size_t i = 0; i < debts.size(); ++i) {
    for (size_t j = 0; j < i; ++j)
      if (debts[j].id == debts[i].id)
        throw std::invalid_argument("Two debts share the id \"" + debts[i].id + "\"");
    balances_.push_back(debts[i].balance);
    rates_.push_back(debts[i].rate);
  }
}

PayoffPlan Simulation::run() {
  PayoffPlan plan;
  // Without debts the plan stays empty, with no starting point in its timeline.
  if (debts_.empty()) return plan;
  // The state before any payment, recorded as month 0.
  record_point();
  while (total() > kCent && month_ < kMonthCap) {
    // Must run before the month advances, since these events are matched against the month just
    // ended. Lump sums are matched after it: one set for month 3 is paid in the third simulated
    // month.
    apply_start_of_month_events();
    ++month_;
    accrue_interest();
    pay_minimums();
    pay_lump_sums();
    pay_extra();
    record_point();
  }
  // A debt that no payment cleared takes the last simulated month: the month the total fell
  // below a cent, or the cap.
  double starting_total = 0;
  for (size_t i = 0; i < debts_.size(); ++i) {
    plan.order.push_back(debts_[order_[i]].id);
    plan.paid_off_month[debts_[i].id] = paid_off_[i].value_or(month_);
    starting_total += debts_[i].balance;
  }
  // The timeline is moved out, so a simulation can be run only once.
  plan.timeline = std::move(timeline_);
  plan.total_months = month_;
  plan.total_interest = total_interest_;
  plan.total_paid = starting_total + total_interest_;
  return plan;
}

// An event of month m takes effect from month m + 1, so month 0 events apply from the start.
void Simulation::apply_start_of_month_events() {
  for (const auto& event : events_) {
    if (*event.month != month_) continue;
    if (event.type == "rate-change" && event.new_rate) {
      // A change for an unknown debt is passed over.
      if (auto debt = find(event.debt_id)) rates_[*debt] = *event.new_rate;
    } else if (event.type == "salary-increase" && event.new_extra_payment) {
      // Replaces the monthly extra from here on; it is not added to the old one.
      extra_ = *event.new_extra_payment;
    }
  }
}

void Simulation::accrue_interest() {
  double interest = 0;
  for (size_t i = 0; i < balances_.size(); ++i) {
    if (!(balances_[i] > 0)) continue;
    // A twelfth of the yearly rate: 1200 at 12% accrues 1200 × 12 / 100 / 12 = 12 for the month.
    double accrued = balances_[i] * rates_[i] / 100 / 12;
    balances_[i] += accrued;
    interest += accrued;
  }
  total_interest_ += interest;
}

void Simulation::pay_minimums() {
  for (size_t i = 0; i < balances_.size(); ++i)
    if (balances_[i] > 0) pay(i, std::min(debts_[i].min_payment, balances_[i]));
}

void Simulation::pay_lump_sums() {
  for (const auto& event : events_) {
    if (*event.month != month_ || event.type != "lump-sum" || !event.lump_amount) continue;
    auto debt = find(event.lump_debt_id);
    // A lump sum larger than the debt is cut to its balance, and the rest does not go to another
    // debt.
    if (debt && balances_[*debt] > 0) pay(*debt, std::min(*event.lump_amount, balances_[*debt]));
  }
}

// The extra goes to one target at a time in the payoff order; what is left of it after the
// last debt is not carried into the next month.
void Simulation::pay_extra() {
  // With an extra of 200 and targets owing 50 and 400, the first is cleared with 50 and the second
  // gets the other 150.
  double left = extra_;
  while (left > kCent && target_ < order_.size()) {
    size_t debt = order_[target_];
    // The target may already have been cleared by its minimum or a lump sum.
    if (!(balances_[debt] > 0)) {
      ++target_;
      continue;
    }
    double amount = std::min(left, balances_[debt]);
    left -= amount;
    pay(debt, amount);
    // The exact comparison works because pay sets a cleared balance to precisely 0.
    if (balances_[debt] == 0) ++target_;
  }
}

// A remainder below a cent is dropped, so rounding residue cannot keep a debt open for another
// month. The month is noted only the first time.
void Simulation::pay(size_t debt, double amount) {
  balances_[debt] -= amount;
  if (balances_[debt] >= kCent) return;
  balances_[debt] = 0;
  if (!paid_off_[debt]) paid_off_[debt] = month_;
}

// Called once before the first month and once after each, so the timeline has one point more than
// the months simulated.
void Simulation::record_point() {
  PayoffPoint point{month_, {}, total(), total_interest_};
  for (size_t i = 0; i < debts_.size(); ++i) point.balances[debts_[i].id] = balances_[i];
  timeline_.push_back(std::move(point));
}

double Simulation::total() const {
  double sum = 0;
  for (double balance : balances_) sum += balance;
  return sum;
}

// Gives nothing for a missing id as well as an unknown one, and callers then skip the event.
std::optional<size_t> Simulation::find(const std::optional<std::string>& id) const {
  if (!id) return std::nullopt;
  for (size_t i = 0; i < debts_.size(); ++i)
    if (debts_[i].id == *id) return i;
  return std::nullopt;
}

}  // namespace

PayoffPlan debt_payoff_plan(const std::vector<DebtEntry>& debts, double extra_payment,
                            std::string_view strategy) {
  // The same simulation with no events, so rates and the extra stay constant throughout.
  return Simulation(debts, extra_payment, strategy, {}).run();
}

PayoffPlan debt_payoff_plan_with_events(const std::vector<DebtEntry>& debts, double extra_payment,
                                        std::string_view strategy,
                                        const std::vector<PayoffEvent>& events) {
  return Simulation(debts, extra_payment, strategy, events).run();
}

}  // namespace quor::finance
