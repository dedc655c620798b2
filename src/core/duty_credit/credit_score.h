#pragma once

#include "core/platform/civil_date.h"
#include "core/sqlite/connection.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quor::tools {

// An estimate of a South African credit score (300 to 850) from five weighted factors, and
// the profile the user's credit cards suggest.

// The form's inputs as chosen: the choice values of each factor, the utilisation as typed.
struct CreditProfile {
  std::string payment_history = "on-time";
  std::string utilization;  // percent of the credit limits in use
  std::string history_length = "3-5";
  std::string credit_mix = "2";
  std::string inquiries = "none";
};

struct CreditFactor {
  std::string_view name;
  double weight = 0;  // percent
  double score = 0;   // 0 to 100
  double weighted_score = 0;
};

struct CreditScoreEstimate {
  std::array<CreditFactor, 5> factors;  // payment history, utilisation, length, mix, inquiries
  double weighted_score = 0;            // 0 to 100
  int estimated_score = 0;              // 300 to 850
  std::string_view rating;
  std::string_view rating_color;
  std::string_view weakest_factor;  // the first factor with the lowest score
  std::string_view tip;
};

// nullopt unless the utilisation reads as a number of at least 0. A choice outside its
// factor's list scores as that factor's default.
std::optional<CreditScoreEstimate> credit_score_estimate(const CreditProfile& profile);

// The inputs the auto-fill sets; the history length is left as the user chose it.
struct CreditProfileFill {
  std::string payment_history;
  std::string utilization;
  std::string credit_mix;
  std::string inquiries = "none";
};

struct CreditAutofill {
  std::string message;
  std::optional<CreditProfileFill> filled;  // none when there is no credit card
};

inline constexpr std::string_view kNoCreditCards =
    "No credit card accounts found. Add a credit card in Accounts first.";

// The profile read from every card (hidden ones too): credit cards are those of type "credit"
// or with a credit limit above 0. Utilisation is what they owe over their limits, late payments
// the expenses on them since six months before `today` whose description holds "late" or
// "penalty" as a word, and the mix the kinds of credit among all card types.
CreditAutofill credit_autofill(Connection& db, const CivilDate& today);

// `today` moved back six calendar months, kept to the last day of a shorter month.
CivilDate six_months_before(const CivilDate& today);

}  // namespace quor::tools
