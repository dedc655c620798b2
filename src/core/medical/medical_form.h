#pragma once

#include "core/platform/civil_date.h"
#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/column_rules.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

inline constexpr auto kMostMedicalMembers =
    static_cast<std::int64_t>(rule_of("medical_aid_config", "member_count").most);
inline constexpr std::string_view kContributionNotANumber =
    "The monthly contribution is not a number.";

// Refuses members outside 1 to kMostMedicalMembers.
void require_member_count(std::int64_t members);

// The contribution field's number: 0 when empty, nullopt while its text is no number (no figure
// may take it for 0 then); throws "Amount is too large." beyond the largest amount.
std::optional<double> contribution_value(const std::string& text);

// The medical aid page's "Save Configuration", the contribution and notes as typed.
struct MedicalAidForm {
  std::string tax_year;
  std::optional<ShownRecord> shown;  // the year's setting as the page showed it; none: unsaved
  std::int64_t members = 2;
  std::string contribution;
  std::string notes;
};

// Refuses a year the page does not offer on `today` and members outside 1 to 10, then stores
// the year's setting with the notes trimmed (blank ones as NULL), as one transaction
// (save_medical_aid_config); answers the setting as it now stands.
ShownRecord save_medical_aid(Connection& db, const MedicalAidForm& form, const CivilDate& today);

}  // namespace quor
