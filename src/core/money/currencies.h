#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quor {

struct CurrencyInfo {
  std::string code;
  std::string label;
  std::string locale;
};

// The display currencies in their fixed order; the first (ZAR) is the fallback. The table is
// currencies.json, which the pages import too.
const std::vector<CurrencyInfo>& currencies();

// The entry with exactly this code, else the first entry.
const CurrencyInfo& find_currency(std::string_view code);

}  // namespace quor
