/*
 * Keeps income tax figures and tax-free savings limits as constants and answers lookups by tax
 * year key. Income tax lookups fall back to a default year for an unknown key, while limit lookups
 * parse the key and refuse malformed text. The bracket lists must stay defined above TAX_YEARS,
 * which copies them during start-up.
 */
#include "core/finance/tax_tables.h"

#include <algorithm>
#include <stdexcept>

namespace quor::finance {
namespace {

// Brackets of the 2024/2025 and 2025/2026 tax years (no inflation adjustment between them).
const std::vector<TaxBracket> kBracketsA = {
    {0, 237100, 0.18, 0},
    {237100, 370500, 0.26, 42678},
    {370500, 512800, 0.31, 77362},
    {512800, 673000, 0.36, 121475},
    {673000, 857900, 0.39, 179147},
    {857900, 1817000, 0.41, 251258},
    {1817000, std::nullopt, 0.45, 644489},
};

// Each base is the previous base plus the previous bracket's width times its rate: 44118 + (383100
// - 245100) * 0.26 = 79998. Changing an edge or a rate means recomputing the bases after it.
const std::vector<TaxBracket> kBracketsB = {
    {0, 245100, 0.18, 0},
    {245100, 383100, 0.26, 44118},
    {383100, 530200, 0.31, 79998},
    {530200, 695800, 0.36, 125599},
    {695800, 887000, 0.39, 185215},
    {887000, 1878600, 0.41, 259783},
    {1878600, std::nullopt, 0.45, 666339},
};

// Spans must stay ascending and without gaps, because the lookup takes the first one whose last
// year is not before the start year.
constexpr TfsaLimitSpan kTfsaLimits[] = {
    {2015, 2016, 30000},
    {2017, 2019, 33000},
    {2020, 2025, 36000},
    {2026, 2026, 46000},
};

}  // namespace

const std::vector<TaxYearRules> TAX_YEARS = {
    {"2024/2025",
     "2024-03-01",
     "2025-02-28",
     kBracketsA,
     {17235, 9444, 3145},
     {364, 246},
     {0.01, 17712},
     {0.275, 350000}},
    {"2025/2026",
     "2025-03-01",
     "2026-02-28",
     kBracketsA,
     {17235, 9444, 3145},
     {364, 246},
     {0.01, 17712},
     {0.275, 350000}},
    {"2026/2027",
     "2026-03-01",
     "2027-02-28",
     kBracketsB,
     {17820, 9765, 3249},
     {376, 254},
     {0.01, 17712},
     {0.275, 430000}},
};

std::string current_tax_year_key(const CivilDate& date) {
  return tax_year_key(tax_year_start(date));
}

const TaxYearRules& get_tax_year(std::string_view key) {
  const TaxYearRules* fallback = nullptr;
  for (const auto& rules : TAX_YEARS) {
    if (rules.key == key) return rules;
    if (rules.key == DEFAULT_TAX_YEAR) fallback = &rules;
  }
  // The pointer is set only by the DEFAULT_TAX_YEAR row, so TAX_YEARS must keep that row;
  // "2030/2031" ends here with the 2026/2027 rules.
  return *fallback;
}

std::vector<std::string> list_tax_year_keys() {
  std::vector<std::string> keys;
  for (const auto& rules : TAX_YEARS) keys.push_back(rules.key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::span<const TfsaLimitSpan> tfsa_limit_history() {
  return kTfsaLimits;
}

std::optional<double> tfsa_annual_limit(std::string_view key) {
  auto start = parse_tax_year_key(key);
  if (!start)
    throw std::invalid_argument("\"" + std::string(key) +
                                "\" is not a tax year; write it as YYYY/YYYY, e.g. 2025/2026");
  if (*start < kTfsaLimits[0].first_start_year) return std::nullopt;
  // For 2018 the first span ends too early, at 2016, so the second gives 33000.
  for (const auto& span : kTfsaLimits)
    if (*start <= span.last_start_year) return span.limit;
  return std::end(kTfsaLimits)[-1].limit;
}

}  // namespace quor::finance
