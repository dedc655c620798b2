/*
 * Takes the register's typed forms, checks the texts and writes the rows. Texts are parsed and
 * refused before a transaction is opened, so a failed check leaves the database untouched. Inside
 * the transaction the stored value is read before it is overwritten, because comparing old and new
 * decides whether a history point is added. Failed checks on typed text come back in the result,
 * while an asset that is gone is reported by an exception.
 */
#include "core/assets/asset_saves.h"

#include "core/assets/assets.h"
#include "core/assets/form_fields.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/row_reader.h"
#include "core/sqlite/transaction.h"

#include <stdexcept>

namespace quor {
namespace {

// Expects price and value already parsed and checked. Whatever was typed as the value is dropped
// when it is marked unknown. The year is not among the fields optional_number_refused looks at, so
// an unusable one becomes none without a message.
AssetFields fields_of(const AssetForm& form, double price, double value) {
  return {.name = trim_blanks(form.name),
          .category = form.category,
          .asset_type = form.asset_type,
          .purchase_price = price,
          .purchase_date = form.purchase_date,
          .current_value = form.value_known ? value : 0,
          .account_id = form.account_id,
          .notes = text_or_none(form.notes),
          .year = whole_number_or_none(form.year),
          .model = text_or_none(form.model),
          .mileage = number_or_none(form.mileage),
          .area_sqm = number_or_none(form.area_sqm),
          .value_known = form.value_known,
          .remaining_balance = number_or_none(form.remaining_balance),
          .monthly_payment = number_or_none(form.monthly_payment),
          .recurring_id = form.recurring_id,
          .insurance_provider = text_or_none(form.insurance_provider),
          .insurance_policy = text_or_none(form.insurance_policy),
          .insurance_premium = number_or_none(form.insurance_premium),
          .insurance_expiry = text_or_none(form.insurance_expiry),
          .next_maintenance = text_or_none(form.next_maintenance),
          .maintenance_note = text_or_none(form.maintenance_note)};
}

// The optional numbers the editor fills: empty is none, but a text that is no number (a minus
// typed with it too) is refused rather than stored as none.
std::optional<std::string> optional_number_refused(const AssetForm& form) {
  // The order here decides which message is given when several fields are wrong. The entries point
  // into the form, which outlives the call.
  const std::pair<const std::string*, const char*> fields[] = {
      {&form.mileage, "Enter a valid mileage"},
      {&form.area_sqm, "Enter a valid area"},
      {&form.remaining_balance, "Enter a valid remaining balance"},
      {&form.monthly_payment, "Enter a valid monthly payment"},
      {&form.insurance_premium, "Enter a valid insurance premium"},
  };
  for (const auto& [text, message] : fields)
    if (!is_blank_field(*text) && !number_or_none(*text)) return message;
  return std::nullopt;
}

// The stored value, or none while it is unknown; refused when the asset is gone.
std::optional<double> stored_value(Connection& db, std::int64_t id) {
  // Two kinds of absence are kept apart: an empty list means there is no such asset, an empty
  // entry means its value is unknown. The columns are read in the order the query names them.
  auto values = read_records<std::optional<double>>(
      db, "SELECT value_known, current_value FROM assets WHERE id = ?", {id}, [](RowReader& row) {
        bool known = row.flag();
        double value = row.real();
        return known ? std::optional<double>(value) : std::nullopt;
      });
  if (values.empty()) throw std::invalid_argument(kAssetGone);
  return values.front();
}

std::int64_t write_edit(Connection& db, const ShownRecord& shown, const AssetFields& fields,
                        const CivilDate& today) {
  // Has to be read before the update; afterwards it would equal the new value and no change would
  // be seen.
  std::optional<double> before = stored_value(db, shown.id);
  update_asset(db, shown, fields);
  // An unknown old value differs from any number, so a value that becomes known gets a point even
  // when it is 0. Saving 15000 over 15000 adds none.
  if (fields.value_known && before != fields.current_value)
    add_asset_value_history(db, shown.id, fields.current_value, format_civil_date(today));
  return shown.id;
}

}  // namespace

CheckedSave save_asset(Connection& db, const AssetForm& form, const CivilDate& today) {
  if (trim_blanks(form.name).empty()) return {.check_message = "Name is required", .id = {}};
  std::optional<double> price = amount_at_least_zero(form.purchase_price);
  if (!price) return {.check_message = "Enter a valid purchase price", .id = {}};
  // Parsed even when the value is marked unknown, but a bad text is refused just for a known one;
  // otherwise 0 stands in below.
  std::optional<double> value = amount_at_least_zero(form.current_value);
  if (form.value_known && !value) return {.check_message = "Enter a valid current value", .id = {}};
  if (std::optional<std::string> refused = optional_number_refused(form))
    return {.check_message = refused, .id = {}};
  // One transaction keeps the asset and its history point together, so neither is stored without
  // the other.
  return with_transaction(db, [&] {
    AssetFields fields = fields_of(form, *price, value.value_or(0));
    // A new asset needs no history call here, because create_asset adds the first point itself.
    std::int64_t id = form.shown ? write_edit(db, *form.shown, fields, today)
                                 : create_asset(db, fields, today).last_insert_id;
    return CheckedSave{.check_message = std::nullopt, .id = id};
  });
}

ValueUpdate update_asset_value(Connection& db, const ShownRecord& shown, const std::string& text,
                               const CivilDate& today) {
  std::optional<double> value = amount_at_least_zero(text);
  if (!value) return {.saved = false, .changed = false};
  return with_transaction(db, [&] {
    // Comes before the comparison, so a page that is out of date is refused even when the typed
    // value happens to equal the stored one.
    require_shown(db, records::asset, shown);
    // An unknown stored value equals no number, so typing 0 for it goes on to be written and
    // marked known. An equal known value ends here without a write or a second point.
    if (stored_value(db, shown.id) == *value) return ValueUpdate{.saved = true, .changed = false};
    set_asset_current_value(db, shown, *value);
    add_asset_value_history(db, shown.id, *value, format_civil_date(today));
    return ValueUpdate{.saved = true, .changed = true};
  });
}

bool add_repair(Connection& db, const RepairForm& form) {
  std::string description = trim_blanks(form.description);
  // Blank is settled before parsing, so an empty cost becomes 0 while a text such as "abc" has no
  // cost and is refused below.
  std::optional<double> cost =
      is_blank_field(form.cost) ? std::optional<double>(0) : number_or_none(form.cost);
  // The date is parsed just to check it; the text itself is what gets stored.
  if (description.empty() || !cost || !parse_civil_date(form.date)) return false;
  add_asset_repair(db, form.asset_id, form.date, description, *cost, text_or_none(form.shop));
  return true;
}

}  // namespace quor
