#include "core/review/review_json.h"

#include "core/store/command_json.h"

#include <cmath>
#include <string>

namespace quor {
namespace {

Json review_row_json(const ImportReviewRow& row) {
  return Json{{"id", row.id},
              {"date", row.date},
              {"dateText", row.date_text},
              {"description", row.description},
              {"amount", row.amount},
              {"amountText", row.amount_text},
              {"type", row.type},
              {"category", row.category},
              {"accountId", row.account_id ? Json(*row.account_id) : Json()},
              {"paymentMethod", row.payment_method},
              {"quantity", row.quantity ? Json(*row.quantity) : Json()},
              {"lineNote", row.line_note ? Json(*row.line_note) : Json()},
              {"isFee", row.is_fee},
              {"doubt", row.doubt},
              {"selected", row.selected}};
}

// The fields of one row object, read with the row's position in the refusal.
class RowReader {
 public:
  RowReader(const Args& args, std::string_view key, std::size_t index, const Json& row)
      : args_(args), key_(key), index_(index), row_(row) {
    if (!row_.is_object()) throw bad("expected an object");
  }

  std::string text(const char* field, std::string fallback = "") const {
    const Json* value = find(field);
    if (value == nullptr) return fallback;
    if (!value->is_string()) throw bad(std::string(field) + " must be text");
    return value->get<std::string>();
  }

  std::optional<std::string> optional_text(const char* field) const {
    if (find(field) == nullptr) return std::nullopt;
    return text(field);
  }

  // The row's own number in the review, 0 for the first.
  std::int64_t row_number(const char* field) const {
    const Json* value = find(field);
    if (value == nullptr) return 0;
    if (!value->is_number_integer()) throw bad(std::string(field) + " must be a whole number");
    return value->get<std::int64_t>();
  }

  std::optional<std::int64_t> optional_id(const char* field) const {
    const Json* value = find(field);
    if (value == nullptr) return std::nullopt;
    std::optional<std::int64_t> id = json_id(*value);
    if (!id) throw bad(std::string(field) + " must be an id");
    return id;
  }

  bool flag(const char* field, bool fallback) const {
    const Json* value = find(field);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) throw bad(std::string(field) + " must be true or false");
    return value->get<bool>();
  }

  // A number as built, or the text typed into its field.
  void number_or_typed(const char* field, double& number, std::optional<std::string>& typed) const {
    const Json* value = find(field);
    if (value == nullptr) return;
    if (value->is_string())
      typed = value->get<std::string>();
    else if (value->is_number())
      number = value->get<double>();
    else
      throw bad(std::string(field) + " must be a number or text");
  }

 private:
  // The field's value, nullptr when it is absent or null.
  const Json* find(const char* field) const {
    auto it = row_.find(field);
    return it == row_.end() || it->is_null() ? nullptr : &*it;
  }

  CommandError bad(const std::string& problem) const {
    return args_.invalid(key_, "row " + std::to_string(index_) + ": " + problem);
  }

  const Args& args_;
  std::string_view key_;
  std::size_t index_;
  const Json& row_;
};

ReviewedRow reviewed_row(const RowReader& read) {
  ReviewedRow reviewed;
  ImportReviewRow& row = reviewed.row;
  row.id = read.row_number("id");
  row.date = read.text("date");
  row.date_text = read.text("dateText");
  row.description = read.text("description");
  read.number_or_typed("amount", row.amount, reviewed.typed_amount);
  row.type = read.text("type", "expense");
  row.category = read.text("category", "Other");
  row.account_id = read.optional_id("accountId");
  row.payment_method = read.text("paymentMethod");
  double quantity = 0;
  read.number_or_typed("quantity", quantity, reviewed.typed_quantity);
  // A built quantity is a whole number; one that is not is read as if it had been typed.
  if (!reviewed.typed_quantity && quantity != 0) {
    if (quantity >= 1 && quantity <= 1e9 && std::floor(quantity) == quantity)
      row.quantity = static_cast<int>(quantity);
    else
      reviewed.typed_quantity = Json(quantity).dump();
  }
  row.line_note = read.optional_text("lineNote");
  row.is_fee = read.flag("isFee", false);
  row.selected = read.flag("selected", true);
  return reviewed;
}

}  // namespace

Json review_rows_json(const std::vector<ImportReviewRow>& rows) {
  Json list = Json::array();
  for (const ImportReviewRow& row : rows) list.push_back(review_row_json(row));
  return list;
}

std::vector<ReviewedRow> reviewed_rows_arg(const Args& args, std::string_view key) {
  const Json& list = args.required_json(key);  // a whole statement: read in place
  if (!list.is_array()) throw args.invalid(key, "expected a list of rows");
  std::vector<ReviewedRow> rows;
  rows.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    rows.push_back(reviewed_row(RowReader(args, key, i, list[i])));
  return rows;
}

}  // namespace quor
