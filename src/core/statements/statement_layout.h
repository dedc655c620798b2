#pragma once

#include "core/statements/bank_profiles.h"
#include "core/statements/statement_csv.h"

#include <string_view>

namespace quor {

// A statement file's text as the mapping dialog shows it: its header and rows, and which
// column holds what.
struct StatementLayout {
  ParsedCsv csv;
  StatementMapping mapping;
};

// Reads the statement from its header row on (trim_to_header_row, parse_csv_text) and maps it
// as its bank choice says (map_statement_columns), with two layouts recognised by their rows:
// - Standard Bank's export without a header, records such as
//   `HIST,20260301,,-150.00,POS PURCHASE,PICK N PAY,0,12350.00` among lines of the account
//   (ACC-NO) and its balances (OPEN and CLOSE, their type first or in the third field), which
//   make at least half of the lines: read as Standard Bank whatever the choice. Only the HIST
//   records are transactions, laid out as the columns "Date", "Description" (the kind of
//   transaction and the party it names, "POS PURCHASE PICK N PAY") and "Amount";
// - unsigned amounts beside a column that says which way each went: a single-column mapping
//   without a type takes as its type the first column, other than the date and description,
//   whose cells are all "Dr", "Cr", "D", "C", "Debit" or "Credit" (any case; blank cells
//   allowed, at least one filled). Should that be the amount column itself, the amount is left
//   for the user to choose.
StatementLayout read_statement_layout(std::string_view text, const BankProfile* chosen);

}  // namespace quor
