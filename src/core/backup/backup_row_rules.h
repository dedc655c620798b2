#pragma once

// What a restored row must hold, by the rules the writers follow, so that a file edited by
// hand cannot put in what no dialog or import would: every refusal comes before anything is
// deleted, as "Invalid backup file: <table> row <n>: <what>." (rows count from 1 in the file).
//   - ids (`id`, and the ids a row names: `account_id`, `asset_id`, `recurring_id`) are whole
//     numbers from 1 to 2^53 - 1: a larger one cannot come back through JSON, and one at
//     SQLite's largest leaves the id counter with no id to give;
//   - amounts are numbers, finite and at most the largest amount (1e12) either way;
//   - a transaction's date and a recurring item's due and end dates are days that exist,
//     written "YYYY-MM-DD";
//   - a transaction's type is income, expense or transfer, a recurring item's income or
//     expense;
//   - flags are 0 or 1 (true or false in the file);
//   - the legs of a transfer pair are exactly two.
// NULL passes every rule: a column that may not hold it is refused by its table.

#include "core/sqlite/sql_value.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quor {

inline constexpr std::int64_t kLargestBackupId = 9007199254740991;  // 2^53 - 1

enum class ColumnRule { none, id, amount, date, transaction_type, recurring_type, flag, pair };

class BackupRowRules {
 public:
  // The rule of each of a table's columns, looked up once for a list of rows.
  void set_columns(std::string_view table, const std::vector<std::string>& columns);

  // The first problem of a row of the table last given to set_columns, as the whole refusal
  // text, or "" when there is none. `row` is its number in the file.
  std::string check(std::string_view table, std::size_t row, const std::vector<SqlValue>& values);

  // Forgets the transfer legs counted so far (the file's list of transactions starts again).
  void restart_transfers();

  // The refusal of the first transfer pair whose legs are not two, or "".
  std::string check_transfers() const;

 private:
  struct Column {
    std::string name;
    ColumnRule rule = ColumnRule::none;
  };
  struct Pair {
    std::size_t legs = 0;
    std::size_t first_row = 0;
  };

  std::vector<Column> columns_;
  std::unordered_map<std::string, Pair> pairs_;
  std::vector<std::string> pair_order_;
};

}  // namespace quor
