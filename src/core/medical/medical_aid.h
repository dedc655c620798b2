#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// The medical aid setting of one tax year ("2025/2026"). The table allows several rows per
// year; save_medical_aid_config keeps them equal, so the first row speaks for the year.
struct MedicalAidConfig {
  std::int64_t id = 0;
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

// Updates every row of the tax year (and its updated_at), or adds its row when it has none; the
// look and the write are one transaction.
ExecuteResult save_medical_aid_config(Connection& connection, const std::string& tax_year,
                                      std::int64_t member_count, double monthly_contribution,
                                      const std::optional<std::string>& notes);

ExecuteResult delete_medical_aid_config(Connection& connection, const std::string& tax_year);

}  // namespace quor
