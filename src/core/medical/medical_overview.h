#pragma once

#include "core/finance/salary_tax.h"
#include "core/medical/medical_form.h"
#include "core/medical/medical_year.h"
#include "core/platform/civil_date.h"
#include "core/sqlite/connection.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// What the medical aid page shows for one tax year, worked out for the members and the monthly
// contribution on its form.
struct MedicalForm {
  std::optional<std::string> tax_year;      // none: the current year
  std::optional<std::int64_t> members;      // none: the saved count, else 2
  std::optional<std::string> contribution;  // as typed; none: the saved amount, else empty
};

struct MedicalTransaction {
  std::int64_t id = 0;
  std::string date;
  std::string description;
  std::optional<std::string> store;
  double amount = 0;
  std::string type;
  bool is_refund = false;  // income, or an amount above 0: it lowers the spend
};

// The page lists the year's newest rows only, at most this many; the figures count every row.
inline constexpr std::int64_t kMedicalListLimit = 100;

struct MedicalMonth {
  std::string month;  // "YYYY-MM"
  double total = 0;   // what was spent, over all its rows: refunds subtract
  // Its rows among the year's kMedicalListLimit newest, newest first (none when all of them
  // are newer).
  std::vector<MedicalTransaction> transactions;
};

struct MedicalOverview {
  std::string currency;
  std::vector<std::string> year_keys;
  std::string current_key;
  MedicalYear year;
  std::optional<ShownRecord> saved;  // the year's setting, none while the year is unsaved
  std::int64_t members = 2;
  std::string contribution;  // as on the form
  // Its number (0 when empty); none while the text is no number, and then neither are the
  // figures worked out from it.
  std::optional<double> contribution_value = 0;
  std::string notes;                         // the saved notes, else empty
  finance::MedicalCreditSplit credit_split;  // the members at each credit rate
  double annual_credit = 0;
  double monthly_credit = 0;
  std::optional<double> effective_monthly_cost = 0;  // contribution less the monthly credit
  int months_elapsed = 0;
  double medical_spend = 0;  // category "Medical" only, refunds subtracted
  std::optional<double> contributions_paid = 0;
  double credit_received = 0;
  std::optional<double> out_of_pocket = 0;  // contributions paid + spend - credit received
  int transaction_count = 0;
  std::vector<MedicalMonth> months;  // every month with rows, latest first
};

// Refuses a year the page does not offer and an explicit member count outside 1 to 10.
MedicalOverview medical_overview(Connection& db, const MedicalForm& form, const CivilDate& today);

}  // namespace quor
