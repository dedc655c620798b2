#pragma once

#include "core/ledger/ledger_transactions.h"
#include "core/register/register_filter.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quor {

// What the transactions register reads: one page of the filtered rows at a time, and the
// figures of the whole filter result from SQL aggregates, so that no read grows with the
// ledger beyond what one page shows.

struct RegisterRow {
  Transaction transaction;
  bool has_documents = false;  // at least one attachment
};

// `limit` rows of the filter result from `offset` on, newest date first, then newest id.
std::vector<RegisterRow> register_page(Connection& db, const RegisterFilter& filter,
                                       std::int64_t offset, std::int64_t limit);

struct RegisterTotals {
  std::int64_t matching = 0;  // rows in the filter result
  double amount = 0;          // the sum of their amounts
  std::int64_t all = 0;       // every transaction
};

// Without a search, from the cells of `transaction_totals` (whole months), and the rows of
// the first and the last month of a date range; with a search, from the matching rows.
RegisterTotals register_totals(Connection& db, const RegisterFilter& filter);

// How many of the listed rows are in the filter result.
std::int64_t count_selected(Connection& db, const RegisterFilter& filter,
                            const std::vector<std::int64_t>& ids);

struct SelectedDeletion {
  std::int64_t deleted = 0;  // listed rows that were in the filter result
  std::vector<std::string> deleted_file_paths;
};

// Deletes the listed rows that are in the filter result, with the partners of transfer legs
// among them and their loyalty points, as delete_transactions does; listed rows outside the
// result stay. Every listed row must be there as its page showed it (the row's "no longer
// exists" or "was changed" text otherwise); throws kTransactionsChanged when rows were listed
// and none of them is in the result any more (a card moved to another segment meanwhile).
SelectedDeletion delete_selected(Connection& db, const RegisterFilter& filter,
                                 const std::vector<ShownRecord>& rows);

// The filter's choices: the categories and the non-empty stores in use, each once, in
// character-code order, and the title-case form of each of them and of every card's name.
struct RegisterChoices {
  std::vector<std::string> categories;
  std::vector<std::string> stores;
  std::map<std::string, std::string> titles;
};

RegisterChoices register_choices(Connection& db);

}  // namespace quor
