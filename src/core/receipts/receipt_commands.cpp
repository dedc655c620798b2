/*
 * Adds the receipt commands to a command set: reading a receipt from text or from an image, asking
 * how far a scan is, combining receipts and turning one into review rows. Small functions take the
 * arguments, call the receipt code and turn the result into JSON. The two scan commands share one
 * scanner, while the others keep no state between calls.
 */
#include "core/receipts/receipt_commands.h"

#include "core/platform/clock.h"
#include "core/receipts/receipt_json.h"
#include "core/receipts/receipt_scan.h"
#include "core/review/review_json.h"
#include "core/store/command_json.h"

#include <memory>
#include <stdexcept>

namespace quor {
namespace {

CivilDate today() {
  return require_civil_date(today_string(), "Today");
}

Json parse_receipt(const Args& args) {
  return receipt_json(parse_receipt_text(args.required<std::string>("text"),
                                         args.value_or("confidence", 0.0), today()));
}

// The path is checked before the file is opened, so a refused path throws without being read.
Json scan_receipt(const Args& args, const PathCheck& allows_path, ReceiptScanner& scanner) {
  const std::filesystem::path path = args.required<std::string>("path");
  if (!allows_path(path)) throw std::runtime_error("forbidden path: " + path.string());
  return receipt_json(scanner.scan(read_receipt_image_file(path), today()));
}

Json scan_progress(const ReceiptScanner& scanner) {
  // Read once, so the stage and the percentage come from the same report.
  const OcrProgress progress = scanner.progress();
  return Json{{"stage", ocr_stage_name(progress.stage)}, {"percent", progress.percent}};
}

Json receipt_rows(const Args& args) {
  return review_rows_json(receipt_review_rows(receipt_arg(args, "receipt"),
                                              optional_id_in(args, "accountId"), today()));
}

}  // namespace

void add_receipt_commands(CommandSet& set, PathCheck allows_path) {
  set.add("parse_receipt_text", Access::read,
          [](const Invocation& call) -> Answer { return parse_receipt(call.args); });
  // The engine is loaded by the first scan, not at start-up, and kept for the next.
  auto scanner = std::make_shared<ReceiptScanner>();
  // The lambda holds its own copies, since `allows_path` and `scanner` go out of scope when this
  // function returns. The progress command holds the same scanner; with one of its own it would
  // not see this scan.
  set.add("scan_receipt", Access::read, [allows_path, scanner](const Invocation& call) -> Answer {
    return scan_receipt(call.args, allows_path, *scanner);
  });
  set.add("receipt_scan_progress", Access::read,
          [scanner](const Invocation&) -> Answer { return scan_progress(*scanner); });
  set.add("combine_receipts", Access::read, [](const Invocation& call) -> Answer {
    return receipt_json(combine_receipts(receipts_arg(call.args, "receipts")));
  });
  set.add("receipt_review_rows", Access::read,
          [](const Invocation& call) -> Answer { return receipt_rows(call.args); });
}

}  // namespace quor
