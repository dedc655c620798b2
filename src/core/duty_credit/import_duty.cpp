/*
 * Works out what an imported item costs once it has landed, from a typed value, a country of
 * origin and a kind of goods. The value is parsed first, then both names are looked up by exact
 * match in constant tables, and a failed lookup falls back to 20 % rather than refusing the form.
 * Duty and ad valorem tax are taken on the bare value, and VAT on the value with both added, so
 * those two must be computed before it.
 */
#include "core/duty_credit/import_duty.h"
#include "core/money/money_text.h"

#include "core/calculators/typed_fields.h"

#include <algorithm>

namespace quor::tools {
namespace {

// The country table and the is_sadc test share this constant, so the exemption can't be lost to
// two different spellings.
constexpr std::string_view kSadc = "SADC";

struct RegionDuty {
  std::string_view region;
  double duty_percent;
};

// These region texts must match those of IMPORT_DUTY_COUNTRIES exactly; a region spelled otherwise
// gets kNoRegionDutyPercent with no error.
constexpr std::array<RegionDuty, 6> kRegionDuty = {{
    {kSadc, 0},
    {"Africa", 15},
    {"Americas", 20},
    {"Europe", 18},
    {"Asia", 20},
    {"Oceania", 20},
}};

// No country chosen, or a region the table lacks.
constexpr double kNoRegionDutyPercent = 20;
constexpr ImportItemType kOtherGoods{"", 20, 0, ""};

double region_duty(const ImportCountry* country) {
  if (country == nullptr) return kNoRegionDutyPercent;
  for (const RegionDuty& entry : kRegionDuty)
    if (entry.region == country->region) return entry.duty_percent;
  return kNoRegionDutyPercent;
}

}  // namespace

// The size is repeated in the header. Too many rows won't compile, while too few leave blank
// entries at the end.
const std::array<ImportCountry, 51> IMPORT_DUTY_COUNTRIES = {{
    {"South Africa", kSadc},
    {"Angola", kSadc},
    {"Botswana", kSadc},
    {"DRC", kSadc},
    {"Eswatini", kSadc},
    {"Lesotho", kSadc},
    {"Madagascar", kSadc},
    {"Malawi", kSadc},
    {"Mauritius", kSadc},
    {"Mozambique", kSadc},
    {"Namibia", kSadc},
    {"Seychelles", kSadc},
    {"Tanzania", kSadc},
    {"Zambia", kSadc},
    {"Zimbabwe", kSadc},
    {"Nigeria", "Africa"},
    {"Kenya", "Africa"},
    {"Ghana", "Africa"},
    {"Egypt", "Africa"},
    {"Morocco", "Africa"},
    {"Ethiopia", "Africa"},
    {"United States", "Americas"},
    {"Canada", "Americas"},
    {"Mexico", "Americas"},
    {"Brazil", "Americas"},
    {"Argentina", "Americas"},
    {"Colombia", "Americas"},
    {"Chile", "Americas"},
    {"Peru", "Americas"},
    {"United Kingdom", "Europe"},
    {"Germany", "Europe"},
    {"France", "Europe"},
    {"Italy", "Europe"},
    {"Spain", "Europe"},
    {"Netherlands", "Europe"},
    {"Belgium", "Europe"},
    {"Switzerland", "Europe"},
    {"Sweden", "Europe"},
    {"Turkey", "Europe"},
    {"Poland", "Europe"},
    {"China", "Asia"},
    {"Japan", "Asia"},
    {"South Korea", "Asia"},
    {"India", "Asia"},
    {"Vietnam", "Asia"},
    {"Thailand", "Asia"},
    {"Indonesia", "Asia"},
    {"Taiwan", "Asia"},
    {"United Arab Emirates", "Asia"},
    {"Australia", "Oceania"},
    {"New Zealand", "Oceania"},
}};

// Where a label gives a range, the rate is one figure within it: 7.5 for 0-15%, 15 for 0-25%.
const std::array<ImportItemType, 8> IMPORT_ITEM_TYPES = {{
    {"general", 20, 0, "General goods (20%)"},
    {"clothing", 40, 0, "Clothing & textiles (40%)"},
    {"electronics", 7.5, 0, "Electronics (0-15%)"},
    {"motor-vehicles", 25, 0, "Motor vehicles (25%)"},
    {"food", 7.5, 0, "Food & agricultural (0-15%)"},
    {"alcohol-tobacco", 0, 0, "Alcohol & tobacco (excise)"},
    {"books", 0, 0, "Books & educational (0%)"},
    {"luxury", 0, 15, "Luxury goods (ad valorem 0-25%)"},
}};

// The pointer leads into the constant table, so it stays valid and the caller doesn't own it.
const ImportCountry* find_import_country(std::string_view name) {
  for (const ImportCountry& country : IMPORT_DUTY_COUNTRIES)
    if (country.name == name) return &country;
  return nullptr;
}

const ImportItemType* find_import_item_type(std::string_view value) {
  for (const ImportItemType& type : IMPORT_ITEM_TYPES)
    if (type.value == value) return &type;
  return nullptr;
}

std::optional<ImportDutyEstimate> import_duty_estimate(const ImportDutyForm& form) {
  std::optional<double> value = parse_positive_amount(form.value);
  if (!value) return std::nullopt;
  const ImportCountry* country = find_import_country(form.country);
  const ImportItemType* found_type = find_import_item_type(form.item_type);
  const ImportItemType& type = found_type != nullptr ? *found_type : kOtherGoods;
  ImportDutyEstimate out;
  out.item_value = *value;
  out.is_sadc = country != nullptr && country->region == kSadc;
  // SADC is tested first because its region rate of 0 would not exempt the goods: std::max would
  // still pick the kind's rate, 40 for clothing. From Germany, clothing pays max(18, 40) = 40 %
  // and books max(18, 0) = 18 %.
  out.duty_rate = out.is_sadc ? 0 : std::max(region_duty(country), type.duty_percent);
  out.customs_duty = *value * out.duty_rate / 100;
  out.ad_valorem_rate = type.ad_valorem_percent;
  out.ad_valorem_tax = *value * out.ad_valorem_rate / 100;
  out.vat_rate = form.vat_applicable ? kImportVatPercent : 0;
  // For clothing worth 1000 from Germany the duty is 400, so VAT is 15 % of 1400 = 210. The landed
  // cost is 1610 and the taxes are 610, or 61 % of the value.
  out.vat_on_import = (*value + out.customs_duty + out.ad_valorem_tax) * out.vat_rate / 100;
  out.total_landed_cost = *value + out.customs_duty + out.ad_valorem_tax + out.vat_on_import;
  out.total_duty_and_tax = out.customs_duty + out.ad_valorem_tax + out.vat_on_import;
  out.duty_and_tax_percent = out.total_duty_and_tax / *value * 100;
  // A huge value can overflow to infinity. No part is negative, so an infinite part makes the
  // total infinite too, and testing the totals is enough.
  if (!all_finite(out.total_landed_cost, out.duty_and_tax_percent)) return std::nullopt;
  return out;
}

}  // namespace quor::tools
