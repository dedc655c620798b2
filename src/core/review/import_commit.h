#pragma once

#include "core/money/money_text.h"
#include "core/review/import_review.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// The import commit: the reviewed rows become transactions.
//
// Invariants:
// 1. All or nothing: every row is checked before anything is written, and the writes run in
//    one transaction; a refusal or a failed insert leaves the ledger as it was.
// 2. Only selected rows whose description is not blank are written, in list order, the
//    description as typed.
// 3. A written row has a calendar date "YYYY-MM-DD", an amount no larger than the largest
//    amount, signed by its type (an expense -|amount|, an income |amount|), and a card that
//    exists.
// 4. Cash withdrawals and bank fees among the expenses carry the flags that keep withdrawals
//    out of spending, as a hand-entered expense does; a row built from a fee column is a fee.

// A row as the review holds it. A field the user edited keeps the text typed; the others keep
// the built values in `row`.
struct ReviewedRow {
  ImportReviewRow row;
  std::optional<std::string> typed_amount;
  std::optional<std::string> typed_quantity;
};

// The amount of an edited amount field, read as every money field is (read_money_text); an
// empty field, or one without a digit ("."), holds no number and reads as 0.
MoneyText read_typed_amount(const std::string& typed);

// The quantity of an edited quantity field: none when it is empty or 0, else a whole number of
// 1 or more; nullopt (refused) for anything else.
struct TypedQuantity {
  std::optional<int> quantity;
};
std::optional<TypedQuantity> read_typed_quantity(const std::string& typed);

// Writes the rows as above; the number written. Refusals (std::invalid_argument, nothing
// written): import_texts::rows_without_date naming every row to write whose date is no
// calendar date; bad_amount or bad_quantity for a field that cannot be read; amount_not_finite
// or amount_too_large; kBadType; kNoCard; kCardGone when the card was deleted meanwhile.
std::int64_t commit_import(Connection& db, const std::vector<ReviewedRow>& rows);

}  // namespace quor
