/*
 * Stores a transfer as two rows of the same amount with opposite signs, joined by a random key
 * that both carry. Changing one replaces the pair: the old legs are deleted and new ones inserted
 * under a new key, all in one transaction, so the ids and the key held before no longer apply.
 */
#include "core/ledger/ledger_transfers.h"

#include "core/ledger/ledger_accounts.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"
#include "core/store/column_checks.h"
#include "core/store/references.h"

#include <openssl/rand.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace quor {
namespace {

// `amount` arrives already signed. Columns not named here, the points among them, take the table's
// defaults.
void insert_leg(Connection& db, const TransferInput& transfer, std::int64_t account_id,
                double amount, const std::string& pair_key) {
  execute(db,
          "INSERT INTO transactions"
          " (date, description, amount, type, category, account_id, transfer_pair_id)"
          " VALUES (?, ?, ?, 'transfer', 'Transfer', ?, ?)",
          {transfer.date, transfer.description, amount, account_id, pair_key});
}

// The leg ?1 and every row that shares its pair key, compared as stored.
const char* const kLegWithPartner =
    "id = ?1 OR transfer_pair_id = (SELECT transfer_pair_id FROM transactions WHERE id = ?1)";

}  // namespace

std::string new_pair_key() {
  unsigned char bytes[16];
  // RAND_bytes returns 1 only on success; with any other result the bytes must not be used as a
  // key.
  if (RAND_bytes(bytes, sizeof bytes) != 1)
    throw std::runtime_error("The system's random source failed; the transfer was not saved.");
  // Keeps the low four bits and sets the high four to 4, so 0xa7 becomes 0x47.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  // Keeps the low six bits and sets the top two to 10, so 0xff becomes 0xbf.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  std::string key;
  // Two digits and the closing zero that snprintf writes.
  char hex[3];
  for (int i = 0; i < 16; ++i) {
    // Gives groups of 8, 4, 4, 4 and 12 digits, 36 characters with the hyphens.
    if (i == 4 || i == 6 || i == 8 || i == 10) key += '-';
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    key += hex;
  }
  return key;
}

void insert_transfer_legs(Connection& db, const TransferInput& transfer,
                          const std::string& pair_key) {
  require_stored(rule_of("transactions", "date"), transfer.date);
  require_stored(rule_of("transactions", "description"), transfer.description);
  // The sign given does not matter: 20 and -20 both take 20 from the first card and add 20 to the
  // second.
  const double amount =
      std::fabs(require_stored(rule_of("transactions", "amount"), transfer.amount));
  // Both legs are written or neither, since a single leg would change one balance without the
  // other.
  with_transaction(db, [&] {
    require_reference(db, rule_of("transactions", "account_id"), transfer.from_account_id);
    require_reference(db, rule_of("transactions", "account_id"), transfer.to_account_id);
    insert_leg(db, transfer, transfer.from_account_id, -amount, pair_key);
    insert_leg(db, transfer, transfer.to_account_id, amount, pair_key);
  });
}

std::string create_transfer(Connection& db, const TransferInput& transfer) {
  std::string key = new_pair_key();
  insert_transfer_legs(db, transfer, key);
  return key;
}

TransferReplacement update_transfer(Connection& db, const ShownRecord& shown,
                                    TransferInput transfer) {
  // `transfer` is a copy, so the caller's description stays as it was.
  if (transfer.description.empty()) transfer.description = "Transfer";
  // insert_transfer_legs checks these again, but here a bad value is refused before the old legs
  // are touched.
  require_stored(rule_of("transactions", "date"), transfer.date);
  require_stored(rule_of("transactions", "description"), transfer.description);
  require_stored(rule_of("transactions", "amount"), transfer.amount);
  const std::vector<SqlValue> leg = {shown.id};
  return with_transaction(db, [&] {
    require_shown(db, records::transaction, shown);
    // Read before the DELETE, while the attachment rows can still be found. A row without a pair
    // key matches by its id alone, because a comparison with NULL is never true.
    std::vector<std::string> paths = attachment_paths(db, kLegWithPartner, leg);
    execute(db, std::string("DELETE FROM transactions WHERE ") + kLegWithPartner, leg);
    // Runs inside the open transaction, so if the new legs are refused, for an unknown card say,
    // the exception also undoes the deletion.
    return TransferReplacement{create_transfer(db, transfer), std::move(paths)};
  });
}

// Returns an empty list for a key no row has.
std::vector<Transaction> list_transfer_legs(Connection& db, std::string_view pair_id) {
  std::vector<Transaction> legs;
  for_each_row(db,
               "SELECT " + transaction_columns() +
                   " FROM transactions WHERE transfer_pair_id = ? ORDER BY id",
               {std::string(pair_id)},
               [&](const Statement& row) { legs.push_back(read_transaction(row)); });
  return legs;
}

}  // namespace quor
