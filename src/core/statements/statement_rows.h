#pragma once

#include "core/review/import_review.h"
#include "core/statements/bank_profiles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// The statement's rows as review rows, `id` their position from 0:
// - `date` read by the profile's formats, then the generic ones, in the day and month order the
//   date column shows (day_month_order_of); empty when none fits or the order is not known;
// - `description` the cell trimmed, a line break inside it read as a blank;
// - the value, each cell read by read_statement_amount with the decimal mark the money
//   columns show together: with a dual-column mapping |credit| - |debit|, else the amount
//   cell's; a type column that says debit, dr, d, expense or withdrawal (credit, cr, c, income
//   or deposit) makes it an expense (an income) whatever its sign. `amount` is its absolute
//   value, `type` "income" for 0 or more, else "expense". A cell that is not read whole gives
//   the amount 0 and its trimmed text in `amount_text`, the type by its sign or column;
// - `category` the category column's text when it names a built-in category, else
//   guess_import_category of the description;
// - `selected` unless the row has no date or an amount of 0 (an unread one included).
// A fee cell that is not 0 adds an expense row of its own right after its row, flagged
// `is_fee`, category "Bank Fees", described "Fee: " and the row's description; a row that
// holds nothing but a fee is that fee row alone, described as the statement describes it.
// `id` is then the position among the review rows.
// A mapping index outside a row reads as an empty cell. `profile` nullptr: generic dates only.
std::vector<ImportReviewRow> statement_review_rows(
    const std::vector<std::vector<std::string>>& rows, const CsvColumnMapping& mapping,
    const BankProfile* profile, std::optional<std::int64_t> account_id);

}  // namespace quor
