#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// One editable row of the import review, from a statement line or a receipt item: what the
// user checks before it becomes a transaction.
struct ImportReviewRow {
  std::int64_t id = 0;    // unique within the review
  std::string date;       // "YYYY-MM-DD"; empty when the source held no date the import reads
  std::string date_text;  // the source's own date text, trimmed
  std::string description;
  double amount = 0;             // 0 or more
  std::string amount_text;       // the source's own amount text when it could not be read
  std::string type = "expense";  // "income" or "expense"
  std::string category = "Other";
  std::optional<std::int64_t> account_id;
  std::string payment_method;   // empty from the builders
  std::optional<int> quantity;  // receipt items bought more than once
  std::optional<std::string> line_note;
  bool is_fee = false;  // a bank charge, written with the fee flag whatever its description says
  std::string doubt;    // why the row may be misread (a receipt that does not add up); or empty
  bool selected = true;

  bool operator==(const ImportReviewRow&) const = default;
};

}  // namespace quor
