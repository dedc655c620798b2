/*
 * Turns the medical aid form's typed text into values that can be stored. The year, the members
 * and the contribution are checked in that order, and the first problem throws before anything is
 * written.
 */
#include "core/medical/medical_form.h"
#include "core/money/money_text.h"

#include "core/entry/transaction_entry.h"
#include "core/medical/medical_aid.h"
#include "core/medical/medical_year.h"
#include "core/platform/unicode_text.h"

#include <stdexcept>

namespace quor {

void require_member_count(std::int64_t members) {
  if (members < 1 || members > kMostMedicalMembers)
    throw std::invalid_argument("Members on the medical aid must be from 1 to " +
                                std::to_string(kMostMedicalMembers) + ", not " +
                                std::to_string(members));
}

std::optional<double> contribution_value(const std::string& text) {
  MoneyText read = read_money_text(text);
  // Too large an amount throws, while unreadable text gives nullopt, so a page can keep working
  // while someone is still typing.
  if (read.kind == MoneyText::Kind::too_large)
    throw std::invalid_argument(std::string(kAmountTooLarge));
  if (read.kind == MoneyText::Kind::not_a_number) return std::nullopt;
  return read.value;
}

ShownRecord save_medical_aid(Connection& db, const MedicalAidForm& form, const CivilDate& today) {
  MedicalYear year = medical_year(form.tax_year, today);
  require_member_count(form.members);
  std::string notes = trim_blanks(form.notes);
  std::optional<double> contribution = contribution_value(form.contribution);
  // An unreadable contribution is tolerated for display but not for storing. An empty field
  // passes, as it reads as 0.
  if (!contribution) throw std::invalid_argument(std::string(kContributionNotANumber));
  return save_medical_aid_config(db, year.key, form.shown, form.members, *contribution,
                                 notes.empty() ? std::nullopt : std::optional(notes));
}

}  // namespace quor
