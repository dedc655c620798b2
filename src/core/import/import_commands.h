#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"
#include "core/review/picked_file.h"

namespace quor {

// The set "import":
// - bank_profiles → [{id, name, hint}] in table order;
// - read_statement_csv {path, bankId ("standard-bank"; "other" for Generic)} → the file read by
//   read_statement_layout: {headers, rows, delimiter, profile {id, name} or null, mapping}; a
//   path `allows_path` refuses is refused with "forbidden path: <path>";
// - statement_review_rows {rows, mapping, profileId (generic dates when null or "other"),
//   accountId} → review rows;
// - commit_import {rows} → {count};
// - parse_receipt_text {text, confidence (0)} → the parsed receipt, dates judged by today;
// - guess_import_category {text} → category name;
// - scan_receipt {path} → the parsed receipt of the picture's recognised text; a path
//   `allows_path` refuses is refused like a statement's;
// - receipt_scan_progress → {stage, percent} of the running scan, {"done", 100} when none runs;
// - combine_receipts {receipts} → the scanned receipts as one (combine_receipts);
// - receipt_review_rows {receipt, accountId} → review rows of its items, a dateless receipt
//   dated today.
CommandSet import_commands(DataStore& store, PathCheck allows_path);

}  // namespace quor
