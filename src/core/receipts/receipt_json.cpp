/*
 * Turns receipts into JSON and reads them back from command arguments. receipt_json writes the
 * keys that read_receipt looks up, so a key renamed on one side must be renamed on the other.
 * receipt_arg and receipts_arg fetch the argument and leave each receipt to read_receipt, which
 * fills absent fields with defaults and throws on a value of the wrong shape.
 */
#include "core/receipts/receipt_json.h"

#include <string>

namespace quor {
namespace {

ParsedReceipt read_receipt(const Args& args, std::string_view key, const Json& value) {
  if (!value.is_object()) throw args.invalid(key, "expected a receipt object");
  Args fields(args.command(), value);
  ParsedReceipt receipt;
  receipt.store_name = fields.value_or<std::string>("storeName", "");
  receipt.date = fields.value_or<std::string>("date", "");
  // Called for its check alone, the result is dropped. An empty date means that none was found and
  // passes unchecked.
  if (!receipt.date.empty()) require_civil_date(receipt.date, "The receipt's date");
  for (const Json& item : fields.value_or("items", Json::array())) {
    if (!item.is_object()) throw args.invalid(key, "expected item objects");
    Args item_fields(args.command(), item);
    // The values go in by position, so their order must follow the fields of ReceiptItem. Just the
    // description is required: an item with nothing else gets quantity 1, amounts of 0 and no
    // doubt.
    receipt.items.push_back(
        {item_fields.required<std::string>("description"), item_fields.value_or("quantity", 1),
         item_fields.value_or("unitPrice", 0.0), item_fields.value_or("total", 0.0),
         item_fields.value_or<std::string>("doubt", "")});
  }
  receipt.doubts = fields.value_or("doubts", std::vector<std::string>());
  receipt.total = fields.value_or("total", 0.0);
  receipt.subtotal = fields.value_or("subtotal", 0.0);
  receipt.vat = fields.value_or("vat", 0.0);
  receipt.confidence = fields.value_or("confidence", 0.0);
  receipt.raw_text = fields.value_or<std::string>("rawText", "");
  return receipt;
}

}  // namespace

Json receipt_json(const ParsedReceipt& receipt) {
  Json items = Json::array();
  for (const ReceiptItem& item : receipt.items)
    items.push_back({{"description", item.description},
                     {"quantity", item.quantity},
                     {"unitPrice", item.unit_price},
                     {"total", item.total},
                     {"doubt", item.doubt}});
  return Json{{"storeName", receipt.store_name},
              {"date", receipt.date},
              {"items", items},
              {"total", receipt.total},
              {"subtotal", receipt.subtotal},
              {"vat", receipt.vat},
              {"confidence", receipt.confidence},
              {"rawText", receipt.raw_text},
              {"doubts", receipt.doubts}};
}

ParsedReceipt receipt_arg(const Args& args, std::string_view key) {
  return read_receipt(args, key, args.required_json(key));
}

std::vector<ParsedReceipt> receipts_arg(const Args& args, std::string_view key) {
  const Json& list = args.required_json(key);
  if (!list.is_array()) throw args.invalid(key, "expected a list of receipts");
  std::vector<ParsedReceipt> receipts;
  // Keeps the order of the list; one entry that is no object fails the whole argument.
  for (const Json& receipt : list) receipts.push_back(read_receipt(args, key, receipt));
  return receipts;
}

}  // namespace quor
