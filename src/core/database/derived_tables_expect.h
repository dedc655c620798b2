#pragma once

#include "core/sqlite/json_values.h"

#include <gtest/gtest.h>

#include <string>

namespace quor::testing {

// The derived tables against what they derive from: the totals regrouped from every row, and
// the rows the search index finds for `text` (three letters or more) against the rows whose
// description holds it.
inline void expect_derived_in_step(Connection& db, const std::string& text = "oun") {
  EXPECT_EQ(select_records(db, "SELECT * FROM transaction_totals ORDER BY 1, 2, 3, 4, 5, 6, 7"),
            select_records(db,
                           "SELECT IFNULL(account_id, 0) AS account_key, type,"
                           " IFNULL(category, 0) AS category_key, IFNULL(store, 0) AS store_key,"
                           " substr(date, 1, 7) AS month, is_atm <> 0 AS atm, is_fee <> 0 AS fee,"
                           " COUNT(*) AS row_count, TOTAL(amount) AS amount_sum,"
                           " TOTAL(ABS(amount)) AS absolute_sum FROM transactions"
                           " GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7"));
  EXPECT_EQ(select_records(db,
                           "SELECT rowid AS id FROM transaction_search"
                           " WHERE transaction_search MATCH '\"" +
                               text + "\"' ORDER BY rowid"),
            select_records(db, "SELECT id FROM transactions WHERE description LIKE '%" + text +
                                   "%' ORDER BY id"));
}

}  // namespace quor::testing
