/*
 * Works out the figures of the medical aid page for one tax year. The saved setting is loaded
 * first and the form's values are laid over it, so the page can show the effect of edits before
 * they are saved. Spending and counts come from the monthly totals table, while the transactions
 * are read separately, up to a limit, and then dealt out to their months. Figures that depend on
 * the contribution stay empty while its text is not a number.
 */
#include "core/medical/medical_overview.h"

#include "core/medical/medical_aid.h"
#include "core/money/cents.h"
#include "core/platform/js_number.h"
#include "core/sqlite/query.h"
#include "core/sqlite/row_reader.h"
#include "core/store/settings.h"

#include <algorithm>
#include <cmath>

namespace quor {
namespace {

constexpr std::int64_t kDefaultMembers = 2;
constexpr double kMonthsAYear = 12;

// The year's newest rows, at most kMedicalListLimit, down the category's index.
std::vector<MedicalTransaction> medical_transactions(Connection& db, const MedicalYear& year) {
  // The id settles the order of rows with the same date, so the limit cuts at the same place each
  // time.
  return read_records<MedicalTransaction>(
      db,
      "SELECT id, date, description, store, amount, type FROM transactions"
      " WHERE category = 'Medical' AND date >= ? AND date <= ? ORDER BY date DESC, id DESC"
      " LIMIT ?",
      {year.start_date, year.end_date, kMedicalListLimit}, [](RowReader& row) {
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

// The year's months with rows, latest first, each with its total and count from the kept
// totals: a tax year is whole months, from March to February. A year of a million-row ledger
// holds 6 000 such rows.
struct MonthSum {
  MedicalMonth month;
  // Only feeds the year's transaction count; the page's months do not carry it.
  std::int64_t count = 0;
};

// Spending is stored as negative amounts, so the sum is negated: -300 spent and +50 refunded make
// -250, shown as 250. Cutting the year's dates to seven characters gives its first and last month.
std::vector<MonthSum> medical_months(Connection& db, const MedicalYear& year) {
  std::vector<MonthSum> months;
  for_each_row(db,
               "SELECT month, -TOTAL(amount_sum), SUM(row_count) FROM transaction_totals"
               " WHERE category_key = 'Medical' AND month >= ? AND month <= ?"
               " GROUP BY month ORDER BY month DESC",
               {year.start_date.substr(0, 7), year.end_date.substr(0, 7)},
               [&](const Statement& row) {
                 months.push_back({{row.column_text(0), round_cents(row.column_real(1)), {}},
                                   row.column_integer(2)});
               });
  return months;
}

// The saved amount as the field shows it: empty when 0.
std::string contribution_text(double saved) {
  // Leaving 0 out loses nothing, because an empty field is read back as 0.
  return std::isfinite(saved) && saved != 0 ? js_number_text(saved) : "";
}

// Form values win over saved ones, so the saved ones must be applied first. The notes come from
// the saved row alone.
void apply_saved(MedicalOverview& out, Connection& db, const MedicalForm& form) {
  std::optional<MedicalAidConfig> config = get_medical_aid_config(db, out.year.key);
  if (config) out.saved = ShownRecord{config->id, config->version};
  // A saved count out of range is pulled to the nearest limit so the page still opens, whereas one
  // from the form is refused below.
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

  // Reads the field after the form was applied, and throws if the amount is too large, before any
  // figure is worked out.
  out.contribution_value = contribution_value(out.contribution);
  const std::optional<double> contribution = out.contribution_value;
  out.credit_split = finance::medical_credit_split(static_cast<double>(out.members));
  out.annual_credit =
      finance::medical_tax_credit(static_cast<double>(out.members), *out.year.rules);
  out.monthly_credit = out.annual_credit / kMonthsAYear;
  // With a contribution of 3500 and an annual credit of 6000, the monthly credit is 500 and the
  // effective cost 3000.
  out.effective_monthly_cost =
      contribution ? std::optional(round_cents(*contribution - out.monthly_credit)) : std::nullopt;
  out.months_elapsed = months_elapsed(out.year, today);
  std::int64_t count = 0;
  for (MonthSum& sum : medical_months(db, out.year)) {
    // Read the total and the count before the month is moved into the result.
    out.medical_spend += sum.month.total;
    count += sum.count;
    out.months.push_back(std::move(sum.month));
  }
  // Adding amounts already rounded to cents can still leave a tiny binary remainder, so the sum is
  // rounded again.
  out.medical_spend = round_cents(out.medical_spend);
  out.transaction_count = static_cast<int>(count);
  // Newest first, like the months, so each month's rows follow one another.
  auto month = out.months.begin();
  // The month iterator only moves forward: when the rows go from June to May, it steps on once and
  // stays there for the other May rows. Months older than the last listed row are not reached and
  // keep an empty list.
  for (MedicalTransaction& t : medical_transactions(db, out.year)) {
    while (month != out.months.end() && !t.date.starts_with(month->month)) ++month;
    // No month is left for this row or for the older ones after it, so the listing ends.
    if (month == out.months.end()) break;
    month->transactions.push_back(std::move(t));
  }
  out.credit_received = round_cents(out.monthly_credit * out.months_elapsed);
  if (contribution) {
    out.contributions_paid = round_cents(*contribution * out.months_elapsed);
    // Over 4 months, 3500 a month makes 14000 paid and a credit of 500 makes 2000 received; with
    // 1200 spent, 14000 + 1200 - 2000 leaves 13200 out of pocket.
    out.out_of_pocket =
        round_cents(*out.contributions_paid + out.medical_spend - out.credit_received);
  } else {
    // These fields start at 0 in the struct, so without the reset an unreadable contribution would
    // show as nothing paid.
    out.contributions_paid = std::nullopt;
    out.out_of_pocket = std::nullopt;
  }
  return out;
}

}  // namespace quor
