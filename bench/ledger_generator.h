#pragma once

#include "core/platform/civil_date.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <filesystem>

namespace quor::bench {

// The size and seed of a generated ledger. The same shape always gives the same rows, ids and
// pair keys, so figures taken on different days or by other tools compare like with like.
struct LedgerShape {
  std::int64_t transactions = 100000;
  std::uint64_t seed = 20250301;
  CivilDate first_day{2016, 1, 1};
  int years = 10;
};

// The cards the generator opens, by id; the seeded "Main Account" is card 1.
struct LedgerCards {
  static constexpr std::int64_t main = 1;
  static constexpr std::int64_t cheque = 2;
  static constexpr std::int64_t credit = 3;
  static constexpr std::int64_t savings = 4;
  static constexpr std::int64_t emergency = 5;
  static constexpr std::int64_t travel = 6;
  static constexpr std::int64_t store_card = 7;
  static constexpr std::int64_t tax_free = 8;
};

// Fills a new database (schema bootstrapped, only the seeded card) with a household's ledger
// over the shape's years: seven more cards, monthly salary, rent, insurance, phone and bank
// fee, savings and card-payment transfers, and day-to-day spending at real stores in the
// usual categories, with loyalty points on the store card, exactly `transactions` rows in
// all (a transfer counts as its two legs). Written through the ledger's own operations, in
// one transaction.
void generate_ledger(Connection& db, const LedgerShape& shape);

// Writes the database's cards and transactions as accounts.csv and transactions.csv in
// `folder` (created when missing): a header of column names, "." decimals, text quoted when
// it holds a comma, a quote or a line break, NULL as an empty field.
void write_ledger_csv(Connection& db, const std::filesystem::path& folder);

}  // namespace quor::bench
