#pragma once

#include "core/command/args.h"
#include "core/review/import_commit.h"
#include "core/review/import_review.h"

#include <string_view>
#include <vector>

namespace quor {

// The review's rows as the pages send and receive them, keys in lowerCamel.

Json review_rows_json(const std::vector<ImportReviewRow>& rows);

// The review's rows under `key` of a call's JSON body, read from its text (Command::reads_body);
// `call` names the command in the refusals, which are those of any command's arguments. An
// amount or quantity given as text is the text the user typed.
std::vector<ReviewedRow> reviewed_rows_of_body(const Args& call, std::string_view body,
                                               std::string_view key);

}  // namespace quor
