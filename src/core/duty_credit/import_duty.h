#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quor::tools {

// What goods imported into South Africa cost once customs duty, ad valorem tax and import VAT
// are added, from a simplified table of duty rates by region of origin and kind of goods.

struct ImportCountry {
  std::string_view name;  // the stored value
  std::string_view region;
};

// The countries of origin in the order offered, SADC first.
extern const std::array<ImportCountry, 51> IMPORT_DUTY_COUNTRIES;

struct ImportItemType {
  std::string_view value;
  double duty_percent;
  double ad_valorem_percent;
  std::string_view label;
};

// The kinds of goods in the order offered, `general` (the default) first.
extern const std::array<ImportItemType, 8> IMPORT_ITEM_TYPES;

inline constexpr double kImportVatPercent = 15;

struct ImportDutyForm {
  std::string value;    // as typed
  std::string country;  // a country's name, or blank
  std::string item_type = "general";
  bool vat_applicable = true;
};

struct ImportDutyEstimate {
  double item_value = 0;
  double duty_rate = 0;  // percent
  double customs_duty = 0;
  double ad_valorem_rate = 0;  // percent
  double ad_valorem_tax = 0;
  double vat_rate = 0;  // percent
  double vat_on_import = 0;
  double total_landed_cost = 0;
  bool is_sadc = false;
  double total_duty_and_tax = 0;    // duty, ad valorem and VAT together
  double duty_and_tax_percent = 0;  // of the item value
};

// nullopt unless the value is a number above 0. SADC goods carry no duty; others the larger of
// their region's rate (20 % without a country) and their kind's. A country or kind the tables
// lack counts as none chosen and as general goods at 20 %.
std::optional<ImportDutyEstimate> import_duty_estimate(const ImportDutyForm& form);

// The country of that exact name, or nullptr.
const ImportCountry* find_import_country(std::string_view name);
const ImportItemType* find_import_item_type(std::string_view value);

}  // namespace quor::tools
