/*
 * Turns a credit profile into a score, a rating and one piece of advice. The typed utilisation is
 * parsed and scored by bands, while the other four inputs are looked up in tables of choices. The
 * weighted results add up to a value out of 100, which is stretched onto the scale from 300 and
 * matched to a rating. The lowest-scoring factor then selects its tip by name, so the names in the
 * tips table must equal those given to the factors.
 */
#include "core/duty_credit/credit_score.h"
#include "core/money/money_text.h"

#include <cmath>
#include <span>

namespace quor::tools {
namespace {

struct Choice {
  std::string_view value;
  double score;
};

// Holds only a view of its table, which must outlive it and have at least one entry, because
// factor reads the first one before it searches.
struct ChoiceFactor {
  std::string_view name;
  double weight;
  std::span<const Choice> choices;  // the first is the default
};

constexpr std::array<Choice, 4> kPaymentHistory = {{
    {"on-time", 100},
    {"mostly-on-time", 75},
    {"sometimes-late", 40},
    {"often-late", 15},
}};
// The entry 3-5 stands out of numeric order because the first one is the fallback for an unknown
// value.
constexpr std::array<Choice, 5> kHistoryLength = {{
    {"3-5", 60},
    {"<1", 20},
    {"1-3", 40},
    {"5-10", 80},
    {"10+", 100},
}};
constexpr std::array<Choice, 3> kCreditMix = {{{"2", 65}, {"1", 30}, {"3+", 100}}};
constexpr std::array<Choice, 4> kInquiries = {{
    {"none", 100},
    {"1-2", 70},
    {"3-5", 35},
    {"6+", 10},
}};

constexpr std::string_view kUtilization = "Credit Utilization";
constexpr double kUtilizationWeight = 30;

struct FactorTip {
  std::string_view factor;
  std::string_view tip;
};

constexpr std::array<FactorTip, 5> kTips = {{
    {"Payment History",
     "Set up debit orders or payment reminders to ensure all accounts are paid on time every "
     "month. Even one missed payment can significantly impact your score."},
    {kUtilization,
     "Try to keep your credit card balances below 30% of your limit. Pay down existing balances "
     "and avoid maxing out your cards."},
    {"Length of Credit History",
     "Keep older accounts open even if you don't use them regularly. Avoid closing your first "
     "credit card, as it helps build your credit history length."},
    {"Credit Mix",
     "Consider diversifying your credit types. Having a mix of a credit card, a personal loan, "
     "and a store account can improve your score."},
    {"Recent Inquiries",
     "Avoid applying for multiple forms of credit in a short period. Each application creates a "
     "hard inquiry that temporarily lowers your score."},
}};

struct Rating {
  double from;
  std::string_view name;
  std::string_view color;
};

// Runs from the highest bound down, since the first row the score reaches wins; the row at 0 takes
// whatever is below 450.
constexpr std::array<Rating, 5> kRatings = {{
    {750, "Excellent", "#4ade80"},
    {650, "Good", "#a3e635"},
    {550, "Fair", "#facc15"},
    {450, "Poor", "#fb923c"},
    {0, "Very Poor", "#f87171"},
}};

// Starts from the default's score and replaces it on a match. For example, mostly-on-time at
// weight 35 scores 75 and adds 0.35 * 75 = 26.25.
CreditFactor factor(const ChoiceFactor& from, std::string_view value) {
  double score = from.choices.front().score;
  for (const Choice& choice : from.choices)
    if (choice.value == value) score = choice.score;
  return {from.name, from.weight, score, from.weight / 100 * score};
}

// A value of 10 already falls in the second band, while 30, 50 and 75 still belong to the band
// they close.
double utilization_score(double percent) {
  if (percent < 10) return 100;
  if (percent <= 30) return 80;
  if (percent <= 50) return 50;
  if (percent <= 75) return 25;
  return 10;
}

std::string_view tip_for(std::string_view factor_name) {
  for (const FactorTip& entry : kTips)
    if (entry.factor == factor_name) return entry.tip;
  return {};
}

}  // namespace

std::optional<CreditScoreEstimate> credit_score_estimate(const CreditProfile& profile) {
  std::optional<double> utilization = parse_number(profile.utilization);
  if (!utilization || *utilization < 0) return std::nullopt;
  double used_score = utilization_score(*utilization);
  CreditScoreEstimate out;
  out.factors = {
      factor({"Payment History", 35, kPaymentHistory}, profile.payment_history),
      CreditFactor{kUtilization, kUtilizationWeight, used_score,
                   kUtilizationWeight / 100 * used_score},
      factor({"Length of Credit History", 15, kHistoryLength}, profile.history_length),
      factor({"Credit Mix", 10, kCreditMix}, profile.credit_mix),
      factor({"Recent Inquiries", 10, kInquiries}, profile.inquiries),
  };
  const CreditFactor* weakest = &out.factors.front();
  for (const CreditFactor& f : out.factors) {
    out.weighted_score += f.weighted_score;
    // Only a strictly lower score replaces the current one, so on a tie the earlier factor stays.
    if (f.score < weakest->score) weakest = &f;
  }
  // A weighted score of 84.5 gives 300 + 464.75 = 764.75, which rounds to 765. The five weights
  // add up to 100, which keeps the result at or below 850.
  out.estimated_score = static_cast<int>(std::floor(300 + out.weighted_score / 100 * 550 + 0.5));
  for (const Rating& rating : kRatings) {
    if (out.estimated_score < rating.from) continue;
    out.rating = rating.name;
    out.rating_color = rating.color;
    break;
  }
  out.weakest_factor = weakest->name;
  out.tip = tip_for(weakest->name);
  return out;
}

}  // namespace quor::tools
