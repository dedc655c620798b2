/*
 * Registers three read commands that list the bank profiles, parse a statement file into JSON with
 * its column mapping, and turn rows into review rows. No state is kept here between calls: the
 * last gets its rows and mapping as arguments.
 */
#include "core/statements/statement_commands.h"

#include "core/review/review_json.h"
#include "core/statements/statement_json.h"
#include "core/statements/statement_layout.h"
#include "core/statements/statement_rows.h"
#include "core/store/command_json.h"

#include <stdexcept>

namespace quor {
namespace {

Json read_statement_csv(const Args& args, const PathCheck& allows_path) {
  const std::filesystem::path path = args.required<std::string>("path");
  // Without a bankId the file is read as Standard Bank; "other" gives nullptr, and an unknown id
  // throws before the path is checked.
  const BankProfile* bank =
      require_bank_profile(args.value_or<std::string>("bankId", "standard-bank"));
  // Has to come before read_statement_file opens the path.
  if (!allows_path(path)) throw std::runtime_error("forbidden path: " + path.string());
  StatementLayout layout = read_statement_layout(read_statement_file(path), bank);
  return parsed_statement_json(layout.csv, layout.mapping);
}

const BankProfile* profile_arg(const Args& args) {
  // A missing id means no bank here, so nullptr, unlike in read_statement_csv.
  return require_bank_profile(
      args.value_or<std::string>("profileId", std::string(GENERIC_BANK_ID)));
}

Json review_rows(const Args& args) {
  auto rows = args.required<std::vector<std::vector<std::string>>>("rows");
  return review_rows_json(statement_review_rows(
      rows, mapping_arg(args, "mapping"), profile_arg(args), optional_id_in(args, "accountId")));
}

}  // namespace

void add_statement_commands(CommandSet& set, PathCheck allows_path) {
  set.add("bank_profiles", Access::read,
          [](const Invocation&) -> Answer { return bank_profiles_json(); });
  // Captured by value, since the handler runs after this function's parameter is gone.
  set.add("read_statement_csv", Access::read, [allows_path](const Invocation& call) -> Answer {
    return read_statement_csv(call.args, allows_path);
  });
  set.add("statement_review_rows", Access::read,
          [](const Invocation& call) -> Answer { return review_rows(call.args); });
}

}  // namespace quor
