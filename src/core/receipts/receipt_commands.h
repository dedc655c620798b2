#pragma once

#include "core/command/command_set.h"
#include "core/review/picked_file.h"

namespace quor {

// The receipt's part of the set "import" (import_commands.h): parse_receipt_text,
// scan_receipt, receipt_scan_progress, combine_receipts and receipt_review_rows.
void add_receipt_commands(CommandSet& set, PathCheck allows_path);

}  // namespace quor
