#include "core/review/review_json.h"

#include "core/command/bounded_json.h"
#include "core/store/command_json.h"

#include <simdjson.h>

#include <array>
#include <cmath>
#include <optional>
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

namespace dom = simdjson::dom;

// The fields the commit reads of a row.
enum Field {
  id,
  date,
  date_text,
  description,
  amount,
  type,
  category,
  account_id,
  payment_method,
  quantity,
  line_note,
  is_fee,
  selected,
  kFields
};

constexpr std::array<std::string_view, kFields> kFieldNames = {
    "id",        "date",          "dateText", "description", "amount", "type",    "category",
    "accountId", "paymentMethod", "quantity", "lineNote",    "isFee",  "selected"};

std::string_view name_of(Field field) {
  return kFieldNames[static_cast<std::size_t>(field)];
}

// The fields of one row object, read with the row's position in the refusal. A field given
// twice reads as the last one, and a null one as absent, as for any command's arguments.
class RowReader {
 public:
  RowReader(const Args& call, std::string_view key, std::size_t index, dom::element row)
      : call_(call), key_(key), index_(index) {
    dom::object fields;
    if (row.get(fields) != simdjson::SUCCESS) throw bad("expected an object");
    for (dom::key_value_pair field : fields)
      for (std::size_t at = 0; at < kFields; ++at)
        if (field.key == kFieldNames[at]) fields_[at] = field.value;
  }

  std::string text(Field field, std::string fallback = "") const {
    const dom::element* value = find(field);
    if (value == nullptr) return fallback;
    std::string_view text;
    if (value->get(text) != simdjson::SUCCESS)
      throw bad(std::string(name_of(field)) + " must be text");
    return std::string(text);
  }

  std::optional<std::string> optional_text(Field field) const {
    if (find(field) == nullptr) return std::nullopt;
    return text(field);
  }

  // The row's own number in the review, 0 for the first.
  std::int64_t row_number(Field field) const {
    const dom::element* value = find(field);
    if (value == nullptr) return 0;
    if (value->is_int64()) return value->get_int64().value_unsafe();
    // An unsigned number beyond int64 reads as a negative one, as it does anywhere else.
    if (value->is_uint64()) return static_cast<std::int64_t>(value->get_uint64().value_unsafe());
    throw bad(std::string(name_of(field)) + " must be a whole number");
  }

  std::optional<std::int64_t> optional_id(Field field) const {
    const dom::element* value = find(field);
    if (value == nullptr) return std::nullopt;
    std::optional<std::int64_t> id;
    if (value->is_int64())
      id = whole_id(value->get_int64().value_unsafe());
    else if (value->type() == dom::element_type::DOUBLE)
      id = whole_id(value->get_double().value_unsafe());
    if (!id) throw bad(std::string(name_of(field)) + " must be an id");
    return id;
  }

  bool flag(Field field, bool fallback) const {
    const dom::element* value = find(field);
    if (value == nullptr) return fallback;
    bool flag = false;
    if (value->get(flag) != simdjson::SUCCESS)
      throw bad(std::string(name_of(field)) + " must be true or false");
    return flag;
  }

  // A number as built, or the text typed into its field.
  void number_or_typed(Field field, double& number, std::optional<std::string>& typed) const {
    const dom::element* value = find(field);
    if (value == nullptr) return;
    std::string_view text;
    if (value->get(text) == simdjson::SUCCESS)
      typed = std::string(text);
    else if (value->is_number())
      number = value->get_double().value_unsafe();
    else
      throw bad(std::string(name_of(field)) + " must be a number or text");
  }

 private:
  // The field's value, nullptr when it is absent or null.
  const dom::element* find(Field field) const {
    const std::optional<dom::element>& value = fields_[static_cast<std::size_t>(field)];
    return value && !value->is_null() ? &*value : nullptr;
  }

  CommandError bad(const std::string& problem) const {
    return call_.invalid(key_, "row " + std::to_string(index_) + ": " + problem);
  }

  const Args& call_;
  std::string_view key_;
  std::size_t index_;
  std::array<std::optional<dom::element>, kFields> fields_;
};

ReviewedRow reviewed_row(const RowReader& read) {
  ReviewedRow reviewed;
  ImportReviewRow& row = reviewed.row;
  row.id = read.row_number(Field::id);
  row.date = read.text(Field::date);
  row.date_text = read.text(Field::date_text);
  row.description = read.text(Field::description);
  read.number_or_typed(Field::amount, row.amount, reviewed.typed_amount);
  row.type = read.text(Field::type, "expense");
  row.category = read.text(Field::category, "Other");
  row.account_id = read.optional_id(Field::account_id);
  row.payment_method = read.text(Field::payment_method);
  double quantity = 0;
  read.number_or_typed(Field::quantity, quantity, reviewed.typed_quantity);
  // A built quantity is a whole number; one that is not is read as if it had been typed.
  if (!reviewed.typed_quantity && quantity != 0) {
    if (quantity >= 1 && quantity <= 1e9 && std::floor(quantity) == quantity)
      row.quantity = static_cast<int>(quantity);
    else
      reviewed.typed_quantity = Json(quantity).dump();
  }
  row.line_note = read.optional_text(Field::line_note);
  row.is_fee = read.flag(Field::is_fee, false);
  row.selected = read.flag(Field::selected, true);
  return reviewed;
}

// The value under `key` of the body's object, the last when it is given twice; nullopt when
// it is absent or null, or the body is null or a list (which have no keys, as for any command).
std::optional<dom::element> body_value(const Args& call, std::string_view body, dom::parser& parser,
                                       std::string_view key) {
  if (body.empty()) return std::nullopt;
  dom::element root;
  const simdjson::error_code error = parser.parse(body.data(), body.size()).get(root);
  if (error == simdjson::DEPTH_ERROR) throw body_too_deep(call.command());
  if (error != simdjson::SUCCESS) throw body_not_arguments(call.command());
  if (root.is_null() || root.is_array()) return std::nullopt;
  dom::object fields;
  if (root.get(fields) != simdjson::SUCCESS) throw body_not_arguments(call.command());
  std::optional<dom::element> found;
  for (dom::key_value_pair field : fields)
    if (field.key == key) found = field.value;
  if (found && found->is_null()) return std::nullopt;
  return found;
}

}  // namespace

Json review_rows_json(const std::vector<ImportReviewRow>& rows) {
  Json list = Json::array();
  for (const ImportReviewRow& row : rows) list.push_back(review_row_json(row));
  return list;
}

std::vector<ReviewedRow> reviewed_rows_of_body(const Args& call, std::string_view body,
                                               std::string_view key) {
  dom::parser parser;
  if (parser.allocate(body.size(), kMaxJsonDepth) != simdjson::SUCCESS)
    throw body_not_arguments(call.command());
  const std::optional<dom::element> value = body_value(call, body, parser, key);
  if (!value) throw call.missing(key);
  dom::array list;
  if (value->get(list) != simdjson::SUCCESS) throw call.invalid(key, "expected a list of rows");
  std::vector<ReviewedRow> rows;
  rows.reserve(list.size());
  std::size_t index = 0;
  for (dom::element row : list) rows.push_back(reviewed_row(RowReader(call, key, index++, row)));
  return rows;
}

}  // namespace quor
