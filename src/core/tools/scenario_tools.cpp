/*
 * Holds the table that ties each tool id to the setting its list is stored in and to the check its
 * form must pass. Tools with plain number forms share one check, driven by a description of their
 * fields; the comparisons and the import bring their own. The table is built on first use, and
 * callers look a tool up by id, then run its check with the form and the number of records held.
 */
#include "core/tools/scenario_tools.h"
#include "core/money/money_text.h"

#include "core/calculators/typed_fields.h"
#include "core/platform/unicode_text.h"
#include "core/tools/comparison_scenarios.h"

#include <stdexcept>

namespace quor::tools {
namespace {

enum class FieldKind {
  required_number,  // stored as the number typed; blank or unreadable fails the check
  optional_amount,  // blank is stored as 0
  term_type,        // "years" (also when blank) or "months"
};

struct RecordField {
  // The checks keep these views, and those in NumberForm, as long as the table lives, so they must
  // point at string literals; a view of a temporary string would dangle.
  std::string_view key;
  FieldKind kind;
  // An optional amount's name in its refusal ("The deposit is not a number."): the form's fill
  // message would send the user to the wrong field.
  std::string_view label = {};
};

// A tool whose record is a name and number fields.
struct NumberForm {
  std::vector<RecordField> fields;
  std::string_view default_name;  // "<default_name> <n>"; empty: a name is required
  std::string_view fill_message;  // when a number field fails
};

// Used when a form has no default name, as with "installment"; its other wording is the form's own
// fill message.
constexpr std::string_view kNameRequired = "Give this scenario a name (e.g. \"iPhone 16\").";

std::optional<double> field_number(const std::string& text, FieldKind kind) {
  // Blank has to be caught before parsing, because afterwards it could not be told from unreadable
  // text such as "1,2,3", which must be refused and not stored as 0.
  if (kind == FieldKind::optional_amount && trim_blanks(text).empty()) return 0.0;
  return parse_number(text);
}

std::string term_type(const std::string& text) {
  std::string type = trim_blanks(text);
  if (type.empty()) return "years";
  // The comparison is exact after trimming: " months " is stored as "months", while "Months"
  // throws. Unlike a bad number, a bad term type is an error and not a message for the form.
  if (type != "years" && type != "months")
    throw std::invalid_argument("The term type must be years or months, not \"" + type + "\"");
  return type;
}

CheckedScenario check_number_form(const NumberForm& form, const Json& fields, std::size_t count) {
  std::string name = trim_blanks(field_text(fields, "name"));
  // The name is checked before the numbers, so an installment form that lacks both a name and a
  // price is told about the name first.
  if (name.empty() && form.default_name.empty()) return {std::string(kNameRequired), {}};
  // The number is one more than the records held: an empty list gives "Mortgage 1", a list of one
  // "Mortgage 2". It is only a label; records are told apart by `id`.
  if (name.empty()) name = std::string(form.default_name) + " " + std::to_string(count + 1);
  Json record = {{"name", name}};
  // Fields are added in table order, which becomes their order in the stored record, and the first
  // one that fails decides the message.
  for (const RecordField& field : form.fields) {
    std::string text = field_text(fields, field.key);
    if (field.kind == FieldKind::term_type) {
      record[std::string(field.key)] = term_type(text);
      continue;
    }
    std::optional<double> number = field_number(text, field.kind);
    if (!number && field.kind == FieldKind::optional_amount)
      return {std::string(field.label) + " is not a number.", {}};
    if (!number) return {std::string(form.fill_message), {}};
    record[std::string(field.key)] = *number;
  }
  return {std::nullopt, std::move(record)};
}

ScenarioCheck number_form(NumberForm form) {
  // The check outlives this call, so it owns the form by move; capturing it by reference would
  // leave it pointing at a dead parameter.
  return [form = std::move(form)](const Json& fields, std::size_t count) {
    return check_number_form(form, fields, count);
  };
}

constexpr auto kRequired = FieldKind::required_number;
constexpr auto kOptional = FieldKind::optional_amount;

// Each row gives the tool id, the setting key and the check. Changing a setting key would leave
// lists saved under the old key unread, and moving a row changes the order list_scenarios answers
// in.
std::vector<ScenarioTool> make_tools() {
  return {
      {"installment", "installment_scenarios",
       number_form({{{"cashPrice", kRequired},
                     {"deposit", kOptional, "The deposit"},
                     {"annualRate", kRequired},
                     {"termMonths", kRequired}},
                    "",
                    "Fill in price, rate, and term first."})},
      {"compare", "item_comparisons", check_item_comparison},
      {"account-growth", "account_growth_comparisons", check_growth_comparison},
      {"mortgage", "mortgage_scenarios",
       number_form({{{"price", kRequired},
                     {"deposit", kOptional, "The deposit"},
                     {"rate", kRequired},
                     {"term", kRequired},
                     {"extra", kOptional, "The extra payment"}},
                    "Mortgage",
                    "Fill in price, rate, and term first."})},
      {"rent-vs-buy", "rentvsbuy_scenarios",
       number_form({{{"price", kRequired},
                     {"deposit", kOptional, "The deposit"},
                     {"mortRate", kRequired},
                     {"mortTerm", kRequired},
                     {"rent", kRequired},
                     {"rentIncrease", kOptional, "The rent increase"},
                     {"growth", kOptional, "The growth rate"},
                     {"years", kRequired}},
                    "Scenario",
                    "Fill in price, mortgage rate/term, rent, and analysis years first."})},
      {"retirement", "retirement_scenarios",
       number_form({{{"currentAge", kRequired},
                     {"retireAge", kRequired},
                     {"savings", kOptional, "The current savings"},
                     {"contribution", kOptional, "The monthly contribution"},
                     {"returnRate", kRequired},
                     {"inflation", kOptional, "The inflation rate"}},
                    "Plan",
                    "Fill in current age, retirement age, and return rate first."})},
      {"loan", "loan_scenarios",
       number_form({{{"amount", kRequired},
                     {"rate", kRequired},
                     {"term", kRequired},
                     {"termType", FieldKind::term_type}},
                    "Loan",
                    "Fill in amount, rate, and term first."})},
      {"import-duty", "import_duty_scenarios", check_import_scenario},
  };
}

}  // namespace

const std::vector<ScenarioTool>& scenario_tools() {
  // Built once, on the first call, and kept until the program ends, so the references given out
  // here and by scenario_tool stay valid.
  static const std::vector<ScenarioTool> tools = make_tools();
  return tools;
}

const ScenarioTool& scenario_tool(std::string_view id) {
  // Only the id is matched, so a setting key such as "item_comparisons" finds no tool.
  for (const ScenarioTool& tool : scenario_tools())
    if (tool.id == id) return tool;
  throw std::invalid_argument("There is no tool \"" + std::string(id) + "\" with saved scenarios");
}

}  // namespace quor::tools
