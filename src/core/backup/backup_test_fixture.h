#pragma once

#include "core/backup/backup_document.h"
#include "core/database/database_test_fixture.h"
#include "core/sqlite/json_values.h"

#include <fstream>
#include <iterator>
#include <string>

namespace quor::testing {

// A database with the whole schema and, after fill(), rows in most tables; helpers read it
// whole, so a test can say that nothing changed.
class BackupTest : public DatabaseTest {
 protected:
  // 2025-03-01T08:15:30.123Z
  static constexpr InstantMs kExportedAt = 1740816930123;

  static std::string read_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static void write_text(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }

  // The backup document of the database as it is now.
  std::string backup() {
    const auto file = dir.path() / "now.quor";
    write_file_safely(file, [&](FileWriter& out) { write_backup_document(db, out, kExportedAt); },
                      {});
    return read_text(file);
  }

  // Everything a restore or a reset may touch: the rows of the backed-up tables, `app_meta` and
  // `documents`, the schema (a restore rebuilds the indexes) and the connection's settings (a
  // restore changes two for its length).
  std::string snapshot() {
    return backup() + select_records(db, "SELECT * FROM app_meta ORDER BY rowid").dump() +
           select_records(db, "SELECT * FROM documents ORDER BY rowid").dump() +
           select_records(db, "SELECT name, sql FROM sqlite_schema ORDER BY name").dump() +
           select_records(db, "PRAGMA foreign_keys").dump() +
           select_records(db, "PRAGMA cache_size").dump();
  }

  std::int64_t count(const std::string& table) {
    return std::get<std::int64_t>(select_value(db, "SELECT COUNT(*) FROM " + table));
  }

  // Rows that reach across tables (a card, a transfer pair, an asset with history and a policy,
  // an attachment) and values of every kind: reals with and without fractions, text with
  // quotes, line breaks and non-ASCII letters, NULLs.
  void fill() {
    const std::int64_t cheque = card("Cheque \"Gold\"", 1500.25);
    execute(db,
            "INSERT INTO transactions (date, description, amount, type, category, account_id,"
            " transfer_pair_id) VALUES"
            " ('2025-03-02', 'Coffee, cake', -30, 'expense', 'Food', ?, NULL),"
            " ('2025-03-05', 'Salary\nMarch', 1234.56, 'income', NULL, ?, NULL),"
            " ('2025-03-06', 'Transfer', -12.5, 'transfer', 'Transfer', 1, 'b7e2c1d0-pair'),"
            " ('2025-03-06', 'Transfer', 12.5, 'transfer', 'Transfer', ?, 'b7e2c1d0-pair')",
            {cheque, cheque, cheque});
    execute(db, "INSERT INTO budgets (category, monthly_limit, pinned) VALUES ('Food', 2000, 1)");
    execute(db,
            "INSERT INTO assets (name, purchase_date, purchase_price, current_value, account_id)"
            " VALUES ('Café bike', '2024-01-10', 8999.99, 7000, ?)",
            {cheque});
    execute(db,
            "INSERT INTO asset_value_history (asset_id, value, recorded_date) VALUES (1, 7000,"
            " '2025-01-01')");
    execute(db,
            "INSERT INTO insurance_policies (name, provider, asset_id) VALUES ('Bike cover',"
            " 'Insurer', 1)");
    execute(db,
            "INSERT INTO allocation_presets (name, splits) VALUES ('Payday',"
            " '[{\"accountId\":2,\"percent\":50}]')");
    execute(db,
            "INSERT INTO settings (key, value) VALUES ('pin_hash', 'abc'), ('pin_salt', 'def')");
    execute(db,
            "INSERT INTO documents (transaction_id, filename, original_name, mime_type,"
            " file_path) VALUES (1, '1_1_abcdef.pdf', 'slip.pdf', 'application/pdf',"
            " '/data/documents/1_1_abcdef.pdf')");
  }
};

}  // namespace quor::testing
