#include "core/import/import_commands.h"

#include "core/import/import_json.h"
#include "core/platform/clock.h"
#include "core/receipts/receipt_scan.h"
#include "core/review/import_category.h"
#include "core/statements/statement_layout.h"
#include "core/statements/statement_rows.h"
#include "core/store/command_json.h"

#include <memory>
#include <stdexcept>

namespace quor {
namespace {

Json read_statement_csv(const Args& args, const PathCheck& allows_path) {
  const std::filesystem::path path = args.required<std::string>("path");
  const BankProfile* bank =
      require_bank_profile(args.value_or<std::string>("bankId", "standard-bank"));
  if (!allows_path(path)) throw std::runtime_error("forbidden path: " + path.string());
  StatementLayout layout = read_statement_layout(read_statement_file(path), bank);
  return parsed_statement_json(layout.csv, layout.mapping);
}

const BankProfile* profile_arg(const Args& args) {
  return require_bank_profile(
      args.value_or<std::string>("profileId", std::string(GENERIC_BANK_ID)));
}

Json review_rows(const Args& args) {
  auto rows = args.required<std::vector<std::vector<std::string>>>("rows");
  return review_rows_json(statement_review_rows(rows, mapping_arg(args, "mapping"),
                                                profile_arg(args),
                                                args.optional<std::int64_t>("accountId")));
}

CivilDate today() {
  return require_civil_date(today_string(), "Today");
}

Json parse_receipt(const Args& args) {
  return receipt_json(parse_receipt_text(args.required<std::string>("text"),
                                         args.value_or("confidence", 0.0), today()));
}

Json scan_receipt(const Args& args, const PathCheck& allows_path, ReceiptScanner& scanner) {
  const std::filesystem::path path = args.required<std::string>("path");
  if (!allows_path(path)) throw std::runtime_error("forbidden path: " + path.string());
  return receipt_json(scanner.scan(read_receipt_image_file(path), today()));
}

Json scan_progress(const ReceiptScanner& scanner) {
  const OcrProgress progress = scanner.progress();
  return Json{{"stage", ocr_stage_name(progress.stage)}, {"percent", progress.percent}};
}

Json receipt_rows(const Args& args) {
  return review_rows_json(receipt_review_rows(receipt_arg(args, "receipt"),
                                              args.optional<std::int64_t>("accountId"), today()));
}

}  // namespace

CommandSet import_commands(DataStore& store, PathCheck allows_path) {
  CommandSet set("import");
  set.add("bank_profiles", Access::read,
          [](const Invocation&) -> Answer { return bank_profiles_json(); });
  set.add("read_statement_csv", Access::read, [allows_path](const Invocation& call) -> Answer {
    return read_statement_csv(call.args, allows_path);
  });
  set.add("statement_review_rows", Access::read,
          [](const Invocation& call) -> Answer { return review_rows(call.args); });
  set.add(read_then_run(
      store, "commit_import", Access::write,
      [](const Args& args) { return reviewed_rows_arg(args, "rows"); },
      [](Connection& db, const std::vector<ReviewedRow>& rows) -> Json {
        return Json{{"count", commit_import(db, rows)}};
      }));
  set.add("parse_receipt_text", Access::read,
          [](const Invocation& call) -> Answer { return parse_receipt(call.args); });
  // The engine is loaded by the first scan, not at start-up, and kept for the next.
  auto scanner = std::make_shared<ReceiptScanner>();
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
  set.add("guess_import_category", Access::read, [](const Invocation& call) -> Answer {
    return guess_import_category(call.args.value_or<std::string>("text", ""));
  });
  return set;
}

}  // namespace quor
