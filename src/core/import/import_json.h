#pragma once

#include "core/command/args.h"
#include "core/receipts/receipt_text.h"
#include "core/review/import_commit.h"
#include "core/review/import_review.h"
#include "core/statements/bank_profiles.h"
#include "core/statements/statement_csv.h"

#include <vector>

namespace quor {

// The import's values as the pages send and receive them, keys in lowerCamel.

Json bank_profiles_json();
Json parsed_statement_json(const ParsedCsv& csv, const StatementMapping& mapping);
Json review_rows_json(const std::vector<ImportReviewRow>& rows);
Json receipt_json(const ParsedReceipt& receipt);

// {date, description, amount, debit, credit, category, type, fee, isDualColumn}; a key left out
// reads as -1 (false for isDualColumn).
CsvColumnMapping mapping_arg(const Args& args, std::string_view key);

// A parsed receipt as receipt_json writes it; a date that is neither empty nor "YYYY-MM-DD" is
// refused.
ParsedReceipt receipt_arg(const Args& args, std::string_view key);
std::vector<ParsedReceipt> receipts_arg(const Args& args, std::string_view key);

// The review's rows: an amount or quantity given as text is the text the user typed.
std::vector<ReviewedRow> reviewed_rows_arg(const Args& args, std::string_view key);

}  // namespace quor
