#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// The medical aid setting of one tax year ("2025/2026"). The table allows several rows per
// year; save_medical_aid_config keeps them equal, so the first row speaks for the year.
struct MedicalAidConfig {
  std::int64_t id = 0;
  std::int64_t version = 1;
  std::string tax_year;
  std::int64_t member_count = 2;
  double monthly_contribution = 0;
  std::optional<std::string> notes;
  std::optional<std::string> created_at;
  std::optional<std::string> updated_at;
};

// The first row of the tax year, or nullopt when it has none.
std::optional<MedicalAidConfig> get_medical_aid_config(Connection& connection,
                                                       const std::string& tax_year);

// The writes below act on the tax year's setting as its page showed it: `shown` is its first
// row's id and version, or none when the page showed the year unsaved. Refused with the medical
// aid record's texts (record_versions.h) when that row is gone, was changed, or the year was
// saved since the page showed it unsaved; the look and the write are one transaction.

// Updates every row of the tax year (and its updated_at), or adds its row when it has none.
// Answers the year's setting as it now stands.
ShownRecord save_medical_aid_config(Connection& connection, const std::string& tax_year,
                                    const std::optional<ShownRecord>& shown,
                                    std::int64_t member_count, double monthly_contribution,
                                    const std::optional<std::string>& notes);

ExecuteResult delete_medical_aid_config(Connection& connection, const std::string& tax_year,
                                        const ShownRecord& shown);

}  // namespace quor
