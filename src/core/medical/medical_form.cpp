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

double contribution_value(const std::string& text) {
  return parse_positive_amount(text).value_or(0);
}

ExecuteResult save_medical_aid(Connection& db, const MedicalAidForm& form, const CivilDate& today) {
  MedicalYear year = medical_year(form.tax_year, today);
  require_member_count(form.members);
  std::string notes = trim_blanks(form.notes);
  return save_medical_aid_config(db, year.key, form.members, contribution_value(form.contribution),
                                 notes.empty() ? std::nullopt : std::optional(notes));
}

}  // namespace quor
