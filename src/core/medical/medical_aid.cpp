/*
 * Reads and writes the medical aid setting of a tax year, guarding each write against a page that
 * shows an older state. A save first holds its values against the column rules; then, as in a
 * delete, one transaction compares the shown record with the stored one and writes. Reads take the
 * year's lowest id, while writes go by tax year and so reach duplicate rows too.
 */
#include "core/medical/medical_aid.h"

#include "core/sqlite/row_reader.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"

#include <stdexcept>

namespace quor {
namespace {

// The year's first row as it stands.
std::optional<ShownRecord> year_record(Connection& connection, const std::string& tax_year) {
  std::optional<MedicalAidConfig> config = get_medical_aid_config(connection, tax_year);
  if (!config) return std::nullopt;
  return ShownRecord{config->id, config->version};
}

// Throws unless `shown` still describes the year, including whether it has a row at all. Call it
// inside the transaction that writes, or the answer could be out of date by the time of the write.
void require_year_shown(Connection& connection, const std::string& tax_year,
                        const std::optional<ShownRecord>& shown) {
  // Comes first so that a deleted row is reported as gone; the comparison below would call it
  // changed.
  if (shown) require_shown(connection, records::medical_aid, *shown);
  std::optional<ShownRecord> now = year_record(connection, tax_year);
  // Catches what the check by id cannot: a year saved since it was shown unsaved, and a current
  // record that belongs to another year. If row 2 is another year's and this year's first row is
  // 1, record 2 passes above but fails here.
  if (now.has_value() != shown.has_value() || (now && now->id != shown->id))
    throw std::runtime_error(records::medical_aid.changed);
}

}  // namespace

std::optional<MedicalAidConfig> get_medical_aid_config(Connection& connection,
                                                       const std::string& tax_year) {
  auto rows = read_records<MedicalAidConfig>(
      connection,
      "SELECT id, version, tax_year, member_count, monthly_contribution, notes, created_at,"
      " updated_at FROM medical_aid_config WHERE tax_year = ? ORDER BY id LIMIT 1",
      {tax_year}, [](RowReader& row) {
        // Braced initialisers run from left to right and each call reads the next column, so the
        // SELECT list and these fields must keep the same order.
        return MedicalAidConfig{.id = row.integer(),
                                .version = row.integer(),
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

ShownRecord save_medical_aid_config(Connection& connection, const std::string& tax_year,
                                    const std::optional<ShownRecord>& shown,
                                    std::int64_t member_count, double monthly_contribution,
                                    const std::optional<std::string>& notes) {
  // Checked before the transaction opens, so an unacceptable value costs no database work.
  require_stored(rule_of("medical_aid_config", "tax_year"), tax_year);
  require_stored(rule_of("medical_aid_config", "member_count"), member_count);
  require_stored(rule_of("medical_aid_config", "monthly_contribution"), monthly_contribution);
  require_stored(rule_of("medical_aid_config", "notes"), notes);
  return with_transaction(connection, [&] {
    require_year_shown(connection, tax_year, shown);
    // After the check, `shown` is set exactly when the year has a row, so it can choose between
    // update and insert. The update goes by tax year rather than id, which keeps duplicate rows
    // equal.
    if (shown)
      execute(connection,
              "UPDATE medical_aid_config SET member_count = ?, monthly_contribution = ?,"
              " notes = ?, updated_at = CURRENT_TIMESTAMP WHERE tax_year = ?",
              {member_count, monthly_contribution, nullable(notes), tax_year});
    else
      execute(connection,
              "INSERT INTO medical_aid_config (tax_year, member_count, monthly_contribution,"
              " notes) VALUES (?, ?, ?, ?)",
              {tax_year, member_count, monthly_contribution, nullable(notes)});
    // The row was written or updated just above in the same transaction, so there is one to
    // dereference. Reading it again picks up the version after the write, which the caller needs
    // for its next save.
    return *year_record(connection, tax_year);
  });
}

ExecuteResult delete_medical_aid_config(Connection& connection, const std::string& tax_year,
                                        const ShownRecord& shown) {
  return with_transaction(connection, [&] {
    require_year_shown(connection, tax_year, shown);
    // Removes the year's duplicates too, so the affected count can be more than 1.
    return execute(connection, "DELETE FROM medical_aid_config WHERE tax_year = ?", {tax_year});
  });
}

}  // namespace quor
