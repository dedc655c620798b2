#pragma once

// The insurance policy dialog's save, on the insurance page and on the dashboard.

#include "core/assets/asset_saves.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// The dialog's fields as typed; the optional ones are empty when left blank.
struct PolicyForm {
  std::optional<ShownRecord> shown;  // the edited policy as its page showed it; none for a new one
  std::string name;
  std::string provider;
  std::string policy_number;
  std::string policy_type = "other";
  std::string monthly_premium;
  std::string annual_premium;
  std::string coverage_amount;
  std::string start_date;
  std::string expiry_date;
  std::string beneficiary;
  std::string notes;
  std::optional<std::int64_t> asset_id;
};

// Checks, in order: "Name is required", "Provider is required" (each blank once trimmed),
// "Enter a valid monthly premium" (empty is 0; no number or below 0), and for a field that is
// given "Enter a valid annual premium" and "Enter a valid coverage amount" (likewise). Then
// writes the trimmed name and provider, empty texts as NULL and the premiums and cover as typed
// (NULL when empty).
// Refused: a type other than the five ("Unknown policy type: ..."), a date that is no day, a
// linked asset that no longer exists ("This asset no longer exists."), an edit of a policy that
// is gone or was changed since its page showed it (record_versions.h).
CheckedSave save_policy(Connection& db, const PolicyForm& form);

}  // namespace quor
