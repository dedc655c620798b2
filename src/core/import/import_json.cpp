/*
 * Turns the import's values into JSON for the pages and reads the edited values back from command
 * arguments. The writers at the end build plain objects and lists, with null for an optional value
 * that is not set. The readers check the shape of an argument before its fields and throw an error
 * naming that argument when the shape is wrong. Reviewed rows go through RowReader, which adds the
 * row's position to the message. A list is read whole or refused whole, since the first bad
 * element ends the reading.
 */
#include "core/import/import_json.h"

#include <cmath>
#include <string>

namespace quor {
namespace {

Json mapping_json(const CsvColumnMapping& m) {
  return Json{{"date", m.date},
              {"description", m.description},
              {"amount", m.amount},
              {"debit", m.debit},
              {"credit", m.credit},
              {"category", m.category},
              {"type", m.type},
              {"fee", m.fee},
              {"isDualColumn", m.is_dual_column}};
}

// The keys match those reviewed_row reads, so a row sent to a page can come back unchanged. An
// unset account, quantity or line note is written as null, which the reader takes as absent.
Json review_row_json(const ImportReviewRow& row) {
  return Json{{"id", row.id},
              {"date", row.date},
              {"dateText", row.date_text},
              {"description", row.description},
              {"amount", row.amount},
              {"type", row.type},
              {"category", row.category},
              {"accountId", row.account_id ? Json(*row.account_id) : Json()},
              {"paymentMethod", row.payment_method},
              {"quantity", row.quantity ? Json(*row.quantity) : Json()},
              {"lineNote", row.line_note ? Json(*row.line_note) : Json()},
              {"isFee", row.is_fee},
              {"selected", row.selected}};
}

// The fields of one row object, read with the row's position in the refusal.
class RowReader {
 public:
  RowReader(const Args& args, std::string_view key, std::size_t index, const Json& row)
      : args_(args), key_(key), index_(index), row_(row) {
    // The members are set before this body runs, so bad() can already name the argument and the
    // row. Later lookups by field name rely on the row being an object.
    if (!row_.is_object()) throw bad("expected an object");
  }

  // The fallback covers only an absent or null field. An empty string is a given value and comes
  // back empty, and a number is refused, not converted.
  std::string text(const char* field, std::string fallback = "") const {
    const Json* value = find(field);
    if (value == nullptr) return fallback;
    if (!value->is_string()) throw bad(std::string(field) + " must be text");
    return value->get<std::string>();
  }

  // Tells a missing field (nullopt) from one given as empty text, which text() alone would merge
  // through its empty fallback.
  std::optional<std::string> optional_text(const char* field) const {
    if (find(field) == nullptr) return std::nullopt;
    return text(field);
  }

  // Only a JSON integer passes: 7 is read, while 7.5 or "7" is refused with the field's name in
  // the message.
  std::optional<std::int64_t> optional_id(const char* field) const {
    const Json* value = find(field);
    if (value == nullptr) return std::nullopt;
    if (!value->is_number_integer()) throw bad(std::string(field) + " must be a whole number");
    return value->get<std::int64_t>();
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
    // A missing field leaves both outputs as the caller set them, so the caller's starting values
    // act as the defaults.
    if (value == nullptr) return;
    // Exactly one of the two outputs is set, and text stays unconverted here. An amount of 12.5
    // goes to number, while "12,50" goes to typed exactly as it was entered.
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

  // Builds the error without throwing it. Positions count from zero, so the first row of a list is
  // reported as "row 0: ...".
  CommandError bad(const std::string& problem) const {
    return args_.invalid(key_, "row " + std::to_string(index_) + ": " + problem);
  }

  // The reader borrows the arguments, the key and the row. It must not outlive them, which holds
  // while it exists only for the reading of one row.
  const Args& args_;
  std::string_view key_;
  std::size_t index_;
  const Json& row_;
};

// Shared by receipt_arg and receipts_arg, so a single receipt and a list element follow the same
// rules. The key is used only for the messages about shape.
ParsedReceipt read_receipt(const Args& args, std::string_view key, const Json& value) {
  if (!value.is_object()) throw args.invalid(key, "expected a receipt object");
  Args fields(args.command(), value);
  ParsedReceipt receipt;
  receipt.store_name = fields.value_or<std::string>("storeName", "");
  receipt.date = fields.value_or<std::string>("date", "");
  // The empty date skips the check, so a receipt on which no date was found can still be read
  // back.
  if (!receipt.date.empty()) require_civil_date(receipt.date, "The receipt's date");
  // A receipt without "items" gets an empty list, not an error.
  for (const Json& item : fields.value_or("items", Json::array())) {
    if (!item.is_object()) throw args.invalid(key, "expected item objects");
    Args item_fields(args.command(), item);
    // The description is the one field an item must have. An item with only {"description":
    // "Milk"} becomes quantity 1 with a unit price and total of 0.
    receipt.items.push_back(
        {item_fields.required<std::string>("description"), item_fields.value_or("quantity", 1),
         item_fields.value_or("unitPrice", 0.0), item_fields.value_or("total", 0.0)});
  }
  // The totals are taken as given and not recomputed from the items, so figures that disagree with
  // the item lines are kept.
  receipt.total = fields.value_or("total", 0.0);
  receipt.subtotal = fields.value_or("subtotal", 0.0);
  receipt.vat = fields.value_or("vat", 0.0);
  receipt.confidence = fields.value_or("confidence", 0.0);
  receipt.raw_text = fields.value_or<std::string>("rawText", "");
  return receipt;
}

// Fills the row from its fields and keeps typed text for the amount and quantity beside it, so
// those two can be handled later as entered.
ReviewedRow reviewed_row(const RowReader& read) {
  ReviewedRow reviewed;
  ImportReviewRow& row = reviewed.row;
  row.id = read.optional_id("id").value_or(0);
  row.date = read.text("date");
  row.date_text = read.text("dateText");
  row.description = read.text("description");
  read.number_or_typed("amount", row.amount, reviewed.typed_amount);
  row.type = read.text("type", "expense");
  row.category = read.text("category", "Other");
  row.account_id = read.optional_id("accountId");
  row.payment_method = read.text("paymentMethod");
  // Zero stands for "no quantity" here: an absent field, a null and a numeric 0 all leave both
  // row.quantity and typed_quantity unset.
  double quantity = 0;
  read.number_or_typed("quantity", quantity, reviewed.typed_quantity);
  // A built quantity is a whole number; one that is not is read as if it had been typed.
  if (!reviewed.typed_quantity && quantity != 0) {
    // The bounds keep the cast within int, and the floor test rejects fractions. So 3.0 is stored
    // as 3, while 2.5 fails the test and is passed on as the typed text "2.5".
    if (quantity >= 1 && quantity <= 1e9 && std::floor(quantity) == quantity)
      row.quantity = static_cast<int>(quantity);
    else
      reviewed.typed_quantity = Json(quantity).dump();
  }
  row.line_note = read.optional_text("lineNote");
  row.is_fee = read.flag("isFee", false);
  // A row that does not say otherwise counts as selected.
  row.selected = read.flag("selected", true);
  return reviewed;
}

}  // namespace

Json bank_profiles_json() {
  Json list = Json::array();
  for (const BankProfile& profile : BANK_PROFILES)
    list.push_back({{"id", profile.id},
                    {"name", profile.name},
                    {"hint", profile.hint ? Json(*profile.hint) : Json()}});
  return list;
}

Json parsed_statement_json(const ParsedCsv& csv, const StatementMapping& mapping) {
  // Stays null unless a profile is given, so the "profile" key is present either way.
  Json profile;
  if (mapping.profile != nullptr)
    profile = Json{{"id", mapping.profile->id}, {"name", mapping.profile->name}};
  // The delimiter is wrapped in a one-character string because a bare char would be written as a
  // number.
  return Json{{"headers", csv.headers},
              {"rows", csv.rows},
              {"delimiter", std::string(1, csv.delimiter)},
              {"profile", profile},
              {"mapping", mapping_json(mapping.mapping)}};
}

Json review_rows_json(const std::vector<ImportReviewRow>& rows) {
  Json list = Json::array();
  for (const ImportReviewRow& row : rows) list.push_back(review_row_json(row));
  return list;
}

Json receipt_json(const ParsedReceipt& receipt) {
  Json items = Json::array();
  for (const ReceiptItem& item : receipt.items)
    items.push_back({{"description", item.description},
                     {"quantity", item.quantity},
                     {"unitPrice", item.unit_price},
                     {"total", item.total}});
  return Json{
      {"storeName", receipt.store_name},  {"date", receipt.date},         {"items", items},
      {"total", receipt.total},           {"subtotal", receipt.subtotal}, {"vat", receipt.vat},
      {"confidence", receipt.confidence}, {"rawText", receipt.raw_text}};
}

CsvColumnMapping mapping_arg(const Args& args, std::string_view key) {
  Args mapping(args.command(), args.required<Json>(key));
  // The shape is checked before any key is looked up, so a list or a plain value is refused under
  // the argument's own key.
  if (!mapping.json().is_object()) throw args.invalid(key, "expected an object");
  CsvColumnMapping m;
  m.date = mapping.value_or("date", -1);
  m.description = mapping.value_or("description", -1);
  m.amount = mapping.value_or("amount", -1);
  m.debit = mapping.value_or("debit", -1);
  m.credit = mapping.value_or("credit", -1);
  m.category = mapping.value_or("category", -1);
  m.type = mapping.value_or("type", -1);
  m.fee = mapping.value_or("fee", -1);
  m.is_dual_column = mapping.value_or("isDualColumn", false);
  return m;
}

ParsedReceipt receipt_arg(const Args& args, std::string_view key) {
  return read_receipt(args, key, args.required_json(key));
}

// An empty list gives an empty result. One receipt that fails to read throws, and those already
// read are dropped with it.
std::vector<ParsedReceipt> receipts_arg(const Args& args, std::string_view key) {
  const Json& list = args.required_json(key);
  if (!list.is_array()) throw args.invalid(key, "expected a list of receipts");
  std::vector<ParsedReceipt> receipts;
  for (const Json& receipt : list) receipts.push_back(read_receipt(args, key, receipt));
  return receipts;
}

std::vector<ReviewedRow> reviewed_rows_arg(const Args& args, std::string_view key) {
  const Json& list = args.required_json(key);  // a whole statement: read in place
  if (!list.is_array()) throw args.invalid(key, "expected a list of rows");
  std::vector<ReviewedRow> rows;
  // One slot per row is set aside up front, so a long statement does not move the rows already
  // read.
  rows.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    rows.push_back(reviewed_row(RowReader(args, key, i, list[i])));
  return rows;
}

}  // namespace quor
