#pragma once

#include "core/finance/interest.h"

#include <optional>
#include <string>

namespace quor::tools {

// The loan-type calculators of the tools page. Each takes its form's fields as typed and gives
// its figures, or nullopt when the form gives no result; rates are annual percentages.

struct InstallmentForm {
  std::string cash_price, deposit, annual_rate, term_months;
};

// The contract's figures, and the rate and term as read, which its sentence repeats.
struct InstallmentBreakdown {
  finance::ContractVsCashResult contract;
  double annual_rate = 0;
  double term_months = 0;
};

// Instalment versus cash: nullopt unless price, rate and term are typed and the term is above
// 0 months.
std::optional<InstallmentBreakdown> installment_breakdown(const InstallmentForm& form);

struct MortgageForm {
  std::string price, deposit, rate, term, extra;  // term in years
};

struct MortgageBreakdown {
  double payment = 0;
  double bond_amount = 0;
  double deposit_percent = 0;
  double total_without_extra = 0;
  double interest_without_extra = 0;
  std::optional<double> payment_with_extra;  // none without an extra payment
  std::optional<double> total_with_extra;
  std::optional<double> interest_with_extra;
  double months_saved = 0;
  double interest_saved = 0;
  double years_saved = 0;
  double rem_months = 0;
  // The rate and term as read, which the page's sentences repeat.
  double rate = 0;
  double term_years = 0;
};

// nullopt when the bond (price less deposit) is not above 0, the rate is below 0, or the term
// is blank, not above 0 or over 100 years. The extra payment shortens the bond month by month;
// its last month counts the whole payment and extra.
std::optional<MortgageBreakdown> mortgage_breakdown(const MortgageForm& form);

struct LoanForm {
  std::string amount, rate, term;
  std::string term_type;  // "months"; anything else counts the term in years
};

struct LoanBreakdown {
  double monthly_payment = 0;
  double total_paid = 0;
  double total_interest = 0;
  double interest_ratio = 0;  // percent of the amount
  double term_months = 0;
};

// nullopt when the amount is blank or 0, the rate is below 0, or the term is blank or not
// above 0.
std::optional<LoanBreakdown> loan_breakdown(const LoanForm& form);

}  // namespace quor::tools
