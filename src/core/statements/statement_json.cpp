/*
 * Turns bank profiles and a parsed statement with its column mapping into JSON for the pages, and
 * reads a mapping back from a command's arguments.
 */
#include "core/statements/statement_json.h"

#include <string>

namespace quor {
namespace {

// Keep these keys the same as in mapping_arg: an index sent under a key it does not read would
// come back as -1, with no error.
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

}  // namespace

Json bank_profiles_json() {
  Json list = Json::array();
  for (const BankProfile& profile : BANK_PROFILES)
    list.push_back({{"id", profile.id},
                    {"name", profile.name},
                    {"hint", profile.hint ? Json(*profile.hint) : Json()}});
  return list;
}

// Without a matched profile the "profile" key is still there, holding null.
Json parsed_statement_json(const ParsedCsv& csv, const StatementMapping& mapping) {
  Json profile;
  if (mapping.profile != nullptr)
    profile = Json{{"id", mapping.profile->id}, {"name", mapping.profile->name}};
  // The delimiter goes out as a one-character string, since a bare char would become a number, 44
  // for a comma.
  return Json{{"headers", csv.headers},
              {"rows", csv.rows},
              {"delimiter", std::string(1, csv.delimiter)},
              {"profile", profile},
              {"mapping", mapping_json(mapping.mapping)}};
}

CsvColumnMapping mapping_arg(const Args& args, std::string_view key) {
  Args mapping(args.command(), args.required<Json>(key));
  // Checked before any key is read, so the refusal names the outer argument.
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

}  // namespace quor
