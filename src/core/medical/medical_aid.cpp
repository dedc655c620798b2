#include "core/medical/medical_aid.h"

#include "core/sqlite/row_reader.h"
#include "core/sqlite/transaction.h"
#include "core/store/changed_rows.h"
#include "core/store/column_checks.h"

namespace quor {

std::optional<MedicalAidConfig> get_medical_aid_config(Connection& connection,
                                                       const std::string& tax_year) {
  auto rows = read_records<MedicalAidConfig>(
      connection,
      "SELECT id, tax_year, member_count, monthly_contribution, notes, created_at, updated_at"
      " FROM medical_aid_config WHERE tax_year = ? LIMIT 1",
      {tax_year}, [](RowReader& row) {
        return MedicalAidConfig{.id = row.integer(),
                                .tax_year = row.text(),
                                .member_count = row.integer(),
                                .monthly_contribution = row.real(),
                                .notes = row.optional_text(),
                                .created_at = row.optional_text(),
                                .updated_at = row.optional_text()};
      });
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

ExecuteResult save_medical_aid_config(Connection& connection, const std::string& tax_year,
                                      std::int64_t member_count, double monthly_contribution,
                                      const std::optional<std::string>& notes) {
  require_stored(rule_of("medical_aid_config", "tax_year"), tax_year);
  require_stored(rule_of("medical_aid_config", "member_count"), member_count);
  require_stored(rule_of("medical_aid_config", "monthly_contribution"), monthly_contribution);
  require_stored(rule_of("medical_aid_config", "notes"), notes);
  return with_transaction(connection, [&] {
    SqlValue rows = select_value(
        connection, "SELECT COUNT(*) FROM medical_aid_config WHERE tax_year = ?", {tax_year});
    if (std::get<std::int64_t>(rows) > 0)
      return execute(connection,
                     "UPDATE medical_aid_config SET member_count = ?, monthly_contribution = ?,"
                     " notes = ?, updated_at = CURRENT_TIMESTAMP WHERE tax_year = ?",
                     {member_count, monthly_contribution, nullable(notes), tax_year});
    return execute(connection,
                   "INSERT INTO medical_aid_config (tax_year, member_count, monthly_contribution,"
                   " notes) VALUES (?, ?, ?, ?)",
                   {tax_year, member_count, monthly_contribution, nullable(notes)});
  });
}

ExecuteResult delete_medical_aid_config(Connection& connection, const std::string& tax_year) {
  return require_changed(
      execute(connection, "DELETE FROM medical_aid_config WHERE tax_year = ?", {tax_year}),
      "This tax year's medical aid details no longer exist.");
}

}  // namespace quor
