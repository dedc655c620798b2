#pragma once

// The checks of a value against its column's rule (column_rules.h), shared by every writer and
// by restore. A writer asks with the value it is about to store and is refused in the forms'
// words ("Name is too long (at most 200 characters)."); a restore asks with each value of a
// backup's row and is told in the file's words ("the amount is missing").

#include "core/sqlite/sql_value.h"
#include "core/store/column_rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// How a value breaks its rule.
struct RuleBreak {
  enum class Fault {
    missing,     // NULL, or left out, where the column needs a value
    not_kind,    // of another kind or form: `expected` says which
    too_long,    // text beyond the rule's `longest`
    nul,         // text holding a NUL character
    not_finite,  // NaN or infinity
    too_large,   // an amount beyond the largest amount
  };
  Fault fault;
};

// What the rule asks for, as the messages say it: "a date written YYYY-MM-DD", "income,
// expense or transfer", "a whole number from 1 to 31".
std::string rule_expectation(const ColumnRule& rule);

// The first way a value breaks the rule, or nullopt. Text is counted in characters (UTF-8).
std::optional<RuleBreak> text_break(const ColumnRule& rule, std::string_view text);
std::optional<RuleBreak> number_break(const ColumnRule& rule, double value);
std::optional<RuleBreak> whole_break(const ColumnRule& rule, std::int64_t value);
std::optional<RuleBreak> value_break(const ColumnRule& rule, const SqlValue& value);

// The refusal of a restored value, without the table and row: "the amount is missing", "the
// type is not income, expense or transfer ("gift")", "hidden is not true or false".
std::string file_refusal(const ColumnRule& rule, const RuleBreak& broken, const SqlValue& value);

// The writers' check: throws std::invalid_argument in the forms' words, naming the field by the
// rule's label or by `label` when a form names it otherwise. NULL (an empty optional) passes
// where the column allows it. Each returns its value, so a check can stand where it is used.
const std::string& require_stored(const ColumnRule& rule, const std::string& value,
                                  std::string_view label = {});
const std::optional<std::string>& require_stored(const ColumnRule& rule,
                                                 const std::optional<std::string>& value,
                                                 std::string_view label = {});
double require_stored(const ColumnRule& rule, double value, std::string_view label = {});
std::optional<double> require_stored(const ColumnRule& rule, std::optional<double> value,
                                     std::string_view label = {});
std::int64_t require_stored(const ColumnRule& rule, std::int64_t value,
                            std::string_view label = {});
std::optional<std::int64_t> require_stored(const ColumnRule& rule,
                                           std::optional<std::int64_t> value,
                                           std::string_view label = {});

}  // namespace quor
