#pragma once

#include "core/command/args.h"
#include "core/statements/bank_profiles.h"
#include "core/statements/statement_csv.h"

#include <string_view>

namespace quor {

// The statement's values as the pages send and receive them, keys in lowerCamel.

Json bank_profiles_json();
Json parsed_statement_json(const ParsedCsv& csv, const StatementMapping& mapping);

// {date, description, amount, debit, credit, category, type, fee, isDualColumn}; a key left out
// reads as -1 (false for isDualColumn).
CsvColumnMapping mapping_arg(const Args& args, std::string_view key);

}  // namespace quor
