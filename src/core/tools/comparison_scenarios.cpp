/*
 * Checks the saved forms that are more than a name and plain numbers: two items compared, growth
 * cards compared, and an import. Each check reads the raw fields and answers the record to append
 * or a refusal. Malformed values throw std::invalid_argument, while an unfinished growth or import
 * form comes back as a result without a record.
 */
#include "core/tools/comparison_scenarios.h"
#include "core/money/money_text.h"

#include "core/calculators/typed_fields.h"
#include "core/comparison/comparison_fields.h"
#include "core/duty_credit/import_duty.h"
#include "core/platform/unicode_text.h"

#include <stdexcept>

namespace quor::tools {
namespace {

constexpr std::string_view kImportNeeds = "Enter a value and choose a country first.";

// A missing or null key reads as an empty object, so an absent item is read like one with no
// fields filled in. A value of another type passes through unchanged, for the caller to judge.
Json part(const Json& fields, std::string_view key) {
  auto found = fields.find(key);
  if (found == fields.end() || found->is_null()) return Json::object();
  return *found;
}

std::string name_or(const std::string& name, std::string_view fallback) {
  std::string trimmed = trim_blanks(name);
  return trimmed.empty() ? std::string(fallback) : trimmed;
}

std::string label_or(const Json& fields, const std::string& fallback) {
  return name_or(field_text(fields, "label"), fallback);
}

double horizon(const Json& fields) {
  auto found = fields.find("horizonYears");
  // The type test comes before get<double>(), so a horizon sent as text gets this message and not
  // a JSON type error.
  if (found == fields.end() || !found->is_number() || !is_growth_horizon(found->get<double>()))
    throw std::invalid_argument("The projection horizon must be 1, 5 or 10 years");
  return found->get<double>();
}

bool vat_applicable(const Json& fields) {
  auto found = fields.find("vatApplicable");
  if (found == fields.end() || found->is_null()) return true;
  if (!found->is_boolean()) throw std::invalid_argument("`vatApplicable` must be true or false");
  return found->get<bool>();
}

}  // namespace

CheckedScenario check_item_comparison(const Json& fields, std::size_t) {
  ComparisonItem a = read_comparison_item(part(fields, "itemA"));
  ComparisonItem b = read_comparison_item(part(fields, "itemB"));
  std::string label =
      label_or(fields, name_or(a.name, "Item A") + " vs " + name_or(b.name, "Item B"));
  return {std::nullopt,
          {{"label", label},
           {"itemA", comparison_item_record(a)},
           {"itemB", comparison_item_record(b)}}};
}

CheckedScenario check_growth_comparison(const Json& fields, std::size_t) {
  Json slots = part(fields, "slots");
  // An absent list arrives here as the empty object from part(), so it is refused too, not taken
  // as a list of no slots.
  if (!slots.is_array()) throw std::invalid_argument("The slots must be a list");
  if (slots.size() > kMaxGrowthSlots)
    throw std::invalid_argument("At most 4 cards can be compared");
  double years = horizon(fields);
  // The default result has a null record and no message, which save_scenario takes as a silent
  // refusal. The horizon is already checked, so a bad one throws even with a single slot.
  if (slots.size() < 2) return {};
  Json records = Json::array();
  std::string names;
  for (const Json& slot : slots) {
    records.push_back(growth_slot_record(slot));
    // `names` is empty only before the first slot, since a blank name adds "Untitled": "Notice"
    // and " " give "Notice vs Untitled".
    names += (names.empty() ? "" : " vs ") +
             name_or(records.back()["name"].get<std::string>(), "Untitled");
  }
  return {std::nullopt,
          {{"label", label_or(fields, names)},
           {"slots", records},
           {"horizonYears", static_cast<int>(years)}}};
}

CheckedScenario check_import_scenario(const Json& fields, std::size_t saved_count) {
  std::string country = trim_blanks(field_text(fields, "country"));
  std::string type = field_text(fields, "itemType");
  if (type.empty()) type = "general";
  if (!country.empty() && find_import_country(country) == nullptr)
    throw std::invalid_argument("\"" + country + "\" is not a country of the list");
  if (find_import_item_type(type) == nullptr)
    throw std::invalid_argument("\"" + type + "\" is not a kind of goods of the list");
  bool vat = vat_applicable(fields);
  std::optional<double> value = parse_number(field_text(fields, "value"));
  // The country, goods type and VAT flag are checked before this, so an unknown country throws
  // even while the value is blank.
  if (!value || country.empty()) return {std::string(kImportNeeds), {}};
  std::string name =
      name_or(field_text(fields, "name"), "Import " + std::to_string(saved_count + 1));
  return {std::nullopt,
          {{"name", name},
           {"value", *value},
           {"country", country},
           {"itemType", type},
           {"vatApplicable", vat}}};
}

}  // namespace quor::tools
