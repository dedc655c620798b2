#pragma once

// The writes of the asset register page: the editor (and the dashboard's quick add), the value
// updated in place and a repair added from the detail tabs. Each takes the fields as typed, and
// each writes its rows in one transaction, value history with the asset.

#include "core/platform/civil_date.h"
#include "core/sqlite/connection.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// The editor's fields as typed; the optional ones are empty when left blank.
struct AssetForm {
  std::optional<ShownRecord> shown;  // the edited asset as its page showed it; none for a new one
  std::string name;
  std::string category = "depreciating";
  std::string asset_type = "Other";
  std::string purchase_price;
  std::string current_value;
  bool value_known = true;
  std::string purchase_date;
  std::optional<std::int64_t> account_id;
  std::optional<std::int64_t> recurring_id;
  std::string notes;
  std::string year;
  std::string model;
  std::string mileage;
  std::string area_sqm;
  std::string remaining_balance;
  std::string monthly_payment;
  std::string insurance_provider;
  std::string insurance_policy;
  std::string insurance_premium;
  std::string insurance_expiry;
  std::string next_maintenance;
  std::string maintenance_note;
};

// The first failing check's message with nothing written, or the id of the row written.
struct CheckedSave {
  std::optional<std::string> check_message;
  std::optional<std::int64_t> id;
};

// Checks, in order: "Name is required" (blank name), "Enter a valid purchase price" (empty is
// 0; no number or below 0), for a known value "Enter a valid current value" (likewise), then
// each optional number that is not empty but no number ("-5" included): "Enter a valid
// mileage", "... area", "... remaining balance", "... monthly payment", "... insurance premium".
// Then writes the trimmed name, an unknown value as 0, empty texts as NULL, empty optional
// numbers and a year that is no whole number as NULL. A new asset with a known value gets its
// first value point (create_asset); an edit that makes the value known, or changes a known
// value, gets one dated `today`. Refused: a category other than the two, a date that is no day
// ("<what> must be a date written YYYY-MM-DD, ..."), a card or recurring item that no longer
// exists ("This card no longer exists.", "This recurring item no longer exists."), an edit of an
// asset that is gone or was changed since its page showed it (record_versions.h).
CheckedSave save_asset(Connection& db, const AssetForm& form, const CivilDate& today);

struct ValueUpdate {
  bool saved = false;    // false: the text is no amount of 0 or more, and nothing was written
  bool changed = false;  // a new value (or the first known one) was written with its point
};

// The value typed in place (empty reads 0). A value that differs from the stored one, or any
// value of an asset whose value was unknown, is written, marked known and added to the history
// dated `today`. Refused for an asset that is gone or was changed since its page showed it.
ValueUpdate update_asset_value(Connection& db, const ShownRecord& shown, const std::string& text,
                               const CivilDate& today);

struct RepairForm {
  std::int64_t asset_id = 0;
  std::string date;
  std::string description;
  std::string cost;
  std::string shop;
};

// False, with nothing written, for a blank description, a cost that is no number (empty is 0)
// or a date that is no day; else the repair with the trimmed description and the shop, NULL
// when empty.
bool add_repair(Connection& db, const RepairForm& form);

}  // namespace quor
