#pragma once

// What a restored row must hold: every value keeps its column's rule (core/store/column_rules.h),
// the rule the writers keep too, so a file edited by hand cannot put in what no dialog or import
// would. Every refusal comes before anything is deleted, as "Invalid backup file: <table> row
// <n>: <what>." (rows count from 1 in the file):
//   - a row carries every column that needs a value ("the amount is missing");
//   - each value has its column's kind, form and bounds ("the frequency is not weekly, monthly
//     or yearly ("hourly")", "the name is too long (at most 200 characters)");
//   - the legs of a transfer pair are exactly two.
// Whether the rows a row names are in the file is checked once every table is in (restore.h).

#include "core/sqlite/sql_value.h"
#include "core/store/column_rules.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quor {

class BackupRowRules {
 public:
  // The rules of a table's columns as a list of rows names them, looked up once for the list.
  void set_columns(std::string_view table, const std::vector<std::string>& columns);

  // The first problem of a row of the table last given to set_columns, as the whole refusal
  // text, or "" when there is none. `row` is its number in the file.
  std::string check(std::string_view table, std::size_t row, const std::vector<SqlValue>& values);

  // Forgets the transfer legs counted so far (the file's list of transactions starts again).
  void restart_transfers();

  // The refusal of the first transfer pair whose legs are not two, or "".
  std::string check_transfers() const;

 private:
  struct Pair {
    std::size_t legs = 0;
    std::size_t first_row = 0;
  };

  void count_leg(const SqlValue& key, std::size_t row);

  std::vector<const ColumnRule*> rules_;   // of the listed columns, in their order
  std::vector<const ColumnRule*> absent_;  // of the columns that need a value and are not listed
  std::unordered_map<std::string, Pair> pairs_;
  std::vector<std::string> pair_order_;
};

}  // namespace quor
