#pragma once

// The editor of income allocation presets: how it reads the splits as typed, the sum it shows
// and the five tests a save passes before the preset is stored.

#include "core/distribution/distribution_rows.h"
#include "core/sqlite/connection.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// A percent split reads the text's leading whole number ("12.5" is 12), a fixed one reads a
// decimal amount; 0 when the text gives none.
double edited_split_value(const DistributionRow& split);

// The sum of the percent splits worth above 0, as the editor shows it under "% Total".
double edited_percent_total(const std::vector<DistributionRow>& splits);

struct PresetSave {
  // The first failed test's text; nothing was stored.
  std::optional<std::string> check_message;
  bool created = false;
};

// The five tests in order; then stores the trimmed name with the splits worth above 0, each a
// percent or an amount, never both: a new preset when `shown` is none, else that preset as the
// editor showed it, refusing before the tests when it is gone or was changed meanwhile.
PresetSave save_allocation_preset(Connection& db, const std::optional<ShownRecord>& shown,
                                  const std::string& name,
                                  const std::vector<DistributionRow>& splits);

}  // namespace quor
