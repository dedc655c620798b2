#pragma once

#include "core/ledger/ledger_documents.h"
#include "core/ledger/ledger_transactions.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// A transfer between two cards: two `transactions` rows of type "transfer", category
// "Transfer", with one date, one description and one pair key. The paying leg is inserted
// first with minus the absolute amount, the receiving leg with plus it.
struct TransferInput {
  std::string date;
  std::int64_t from_account_id = 0;
  std::int64_t to_account_id = 0;
  double amount = 0;
  std::string description = "Transfer";
};

struct TransferReplacement {
  // The new pair's key.
  std::string transfer_pair_id;
  std::vector<std::string> deleted_file_paths;
};

// A fresh pair key: a version-4 UUID from the system's cryptographic random source, in its
// 36-character lower-case text form. Throws when the source fails.
std::string new_pair_key();

// Inserts both legs under a new key, as one unit; the key.
std::string create_transfer(Connection& db, const TransferInput& transfer);
// Replaces the pair of the leg `shown` (the leg alone when it lost its pair) by a new pair
// under a new key, as one unit, so a failing insert (a card deleted meanwhile) leaves the old
// pair as it was. An empty description becomes "Transfer". Refused, before anything changes,
// when the leg is gone or was changed since its page showed it (records::transaction): an edit
// gives the pair new rows, so a page still showing the old ones is refused too.
TransferReplacement update_transfer(Connection& db, const ShownRecord& shown,
                                    TransferInput transfer);
// Deleting a pair is deleting one of its legs as shown: delete_transaction takes the partner.
// Every row with the pair key, oldest first.
std::vector<Transaction> list_transfer_legs(Connection& db, std::string_view pair_id);

// The two inserts under a given key. For callers that must reproduce a ledger exactly (the
// benchmark's generator); everything else takes a fresh key through create_transfer.
void insert_transfer_legs(Connection& db, const TransferInput& transfer,
                          const std::string& pair_key);

}  // namespace quor
