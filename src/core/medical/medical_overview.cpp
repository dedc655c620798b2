#include "core/medical/medical_overview.h"

#include "core/medical/medical_aid.h"
#include "core/platform/js_number.h"
#include "core/sqlite/row_reader.h"
#include "core/store/settings.h"

#include <algorithm>
#include <cmath>

namespace quor {
namespace {

constexpr std::int64_t kDefaultMembers = 2;
constexpr double kMonthsAYear = 12;

std::vector<MedicalTransaction> medical_transactions(Connection& db, const MedicalYear& year) {
  return read_records<MedicalTransaction>(
      db,
      "SELECT id, date, description, store, amount, type FROM transactions"
      " WHERE category = 'Medical' AND date >= ? AND date <= ? ORDER BY date DESC, id DESC",
      {year.start_date, year.end_date}, [](RowReader& row) {
        MedicalTransaction t{.id = row.integer(),
                             .date = row.text(),
                             .description = row.text(),
                             .store = row.optional_text(),
                             .amount = row.real(),
                             .type = row.text()};
        t.is_refund = t.type == "income" || t.amount > 0;
        return t;
      });
}

// The transactions come newest first, so each month's rows follow one another.
std::vector<MedicalMonth> by_month(const std::vector<MedicalTransaction>& transactions) {
  std::vector<MedicalMonth> months;
  for (const auto& t : transactions) {
    std::string month = t.date.substr(0, 7);
    if (months.empty() || months.back().month != month) months.push_back({month, 0, {}});
    months.back().total -= t.amount;
    months.back().transactions.push_back(t);
  }
  return months;
}

// The saved amount as the field shows it: empty when 0.
std::string contribution_text(double saved) {
  return std::isfinite(saved) && saved != 0 ? js_number_text(saved) : "";
}

void apply_saved(MedicalOverview& out, Connection& db, const MedicalForm& form) {
  std::optional<MedicalAidConfig> config = get_medical_aid_config(db, out.year.key);
  out.saved = config.has_value();
  out.members = config ? std::clamp<std::int64_t>(config->member_count, 1, kMostMedicalMembers)
                       : kDefaultMembers;
  out.contribution = config ? contribution_text(config->monthly_contribution) : "";
  out.notes = config ? config->notes.value_or("") : "";
  if (form.members) {
    require_member_count(*form.members);
    out.members = *form.members;
  }
  if (form.contribution) out.contribution = *form.contribution;
}

}  // namespace

MedicalOverview medical_overview(Connection& db, const MedicalForm& form, const CivilDate& today) {
  MedicalOverview out;
  out.currency = get_setting(db, "currency").value_or("ZAR");
  out.year_keys = medical_year_keys(today);
  out.current_key = finance::current_tax_year_key(today);
  out.year = medical_year(form.tax_year.value_or(out.current_key), today);
  apply_saved(out, db, form);

  out.contribution_value = contribution_value(out.contribution);
  const std::optional<double> contribution = out.contribution_value;
  out.credit_split = finance::medical_credit_split(static_cast<double>(out.members));
  out.annual_credit =
      finance::medical_tax_credit(static_cast<double>(out.members), *out.year.rules);
  out.monthly_credit = out.annual_credit / kMonthsAYear;
  out.effective_monthly_cost =
      contribution ? std::optional(*contribution - out.monthly_credit) : std::nullopt;
  out.months_elapsed = months_elapsed(out.year, today);
  std::vector<MedicalTransaction> transactions = medical_transactions(db, out.year);
  out.transaction_count = static_cast<int>(transactions.size());
  for (const auto& t : transactions) out.medical_spend -= t.amount;
  out.credit_received = out.monthly_credit * out.months_elapsed;
  if (contribution) {
    out.contributions_paid = *contribution * out.months_elapsed;
    out.out_of_pocket = *out.contributions_paid + out.medical_spend - out.credit_received;
  } else {
    out.contributions_paid = std::nullopt;
    out.out_of_pocket = std::nullopt;
  }
  out.months = by_month(transactions);
  return out;
}

}  // namespace quor
