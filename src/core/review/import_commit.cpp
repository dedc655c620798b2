/*
 * Turns reviewed rows into ledger transactions in two stages. Whatever can be judged from the rows
 * alone comes first: `checked_inputs` picks the rows to write, checks their dates, then has
 * `transaction_of` convert them one by one, so a refusal there comes before a transaction is
 * begun. Only then does `commit_import` open one, look up the cards and hand the whole list to the
 * ledger. The two readers of typed fields serve that conversion and can also be called on their
 * own.
 */
#include "core/review/import_commit.h"

#include "core/ledger/ledger_transactions.h"
#include "core/platform/civil_date.h"
#include "core/platform/unicode_text.h"
#include "core/reference/reference_lists.h"
#include "core/review/import_texts.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace quor {
namespace {

// A row with a blank description is skipped without a refusal, so its date, amount and card are
// not checked either. Trimming decides only this; the stored text keeps its blanks.
bool writes(const ReviewedRow& reviewed) {
  return reviewed.row.selected && !trim_blanks(reviewed.row.description).empty();
}

// The size case is told apart first, because the second test would otherwise report a too large
// number as no number at all.
double typed_amount(const std::string& description, const std::string& typed) {
  const MoneyText read = read_typed_amount(typed);
  if (read.kind == MoneyText::Kind::too_large)
    throw std::invalid_argument(import_texts::amount_too_large(description));
  if (read.kind != MoneyText::Kind::number)
    throw std::invalid_argument(import_texts::bad_amount(description, typed));
  return read.value;
}

// An edited field replaces the built amount entirely, so a built value that is infinite no longer
// matters once the user has typed another.
double row_amount(const ReviewedRow& reviewed) {
  const std::string& description = reviewed.row.description;
  if (reviewed.typed_amount) return typed_amount(description, *reviewed.typed_amount);
  // Must come before the size test: infinity would be reported there as merely too large, and NaN
  // would pass it, since comparisons with NaN are false.
  if (!std::isfinite(reviewed.row.amount))
    throw std::invalid_argument(import_texts::amount_not_finite(description));
  if (std::abs(reviewed.row.amount) > kLargestAmount)
    throw std::invalid_argument(import_texts::amount_too_large(description));
  return std::abs(reviewed.row.amount);
}

// An edited field that is empty or "0" clears the built quantity instead of falling back to it.
std::optional<int> row_quantity(const ReviewedRow& reviewed) {
  if (!reviewed.typed_quantity) return reviewed.row.quantity;
  std::optional<TypedQuantity> typed = read_typed_quantity(*reviewed.typed_quantity);
  if (!typed)
    throw std::invalid_argument(
        import_texts::bad_quantity(reviewed.row.description, *reviewed.typed_quantity));
  return typed->quantity;
}

TransactionInput transaction_of(const ReviewedRow& reviewed) {
  const ImportReviewRow& row = reviewed.row;
  if (row.type != "income" && row.type != "expense")
    throw std::invalid_argument(std::string(import_texts::kBadType));
  // `commit_import` dereferences the account of every input without asking again, and relies on
  // this check.
  if (!row.account_id) throw std::invalid_argument(std::string(import_texts::kNoCard));
  const bool expense = row.type == "expense";
  const double amount = row_amount(reviewed);
  TransactionInput input;
  input.date = row.date;
  input.description = row.description;
  // Zero is left alone because negating it would give -0.0.
  input.amount = expense && amount != 0 ? -amount : amount;
  input.type = row.type;
  input.category = row.category.empty() ? "Other" : row.category;
  input.account_id = row.account_id;
  input.payment_method =
      row.payment_method.empty() ? std::nullopt : std::optional<std::string>(row.payment_method);
  if (std::optional<int> quantity = row_quantity(reviewed)) input.quantity = *quantity;
  input.line_note = row.line_note;
  // Income is left without flags, so a row "ATM deposit" of type income is no withdrawal.
  if (expense) {
    // A statement's fee column says what its description may not: "Fee: Cash withdrawal" is a
    // charge that counts as spending, not the withdrawal that does not.
    AtmOrFee kind = row.is_fee ? AtmOrFee{.is_fee = true} : detect_atm_or_fee(row.description);
    input.is_atm = kind.is_atm;
    input.is_fee = kind.is_fee;
  }
  return input;
}

// Dates are checked over all rows before any is converted, so one refusal can name every undated
// row; the later checks stop at the first bad row. The pointers refer into `rows`, which outlives
// them.
std::vector<TransactionInput> checked_inputs(const std::vector<ReviewedRow>& rows) {
  std::vector<const ReviewedRow*> written;
  written.reserve(rows.size());
  for (const ReviewedRow& reviewed : rows)
    if (writes(reviewed)) written.push_back(&reviewed);
  std::vector<std::string> undated;
  for (const ReviewedRow* reviewed : written)
    if (!parse_civil_date(reviewed->row.date))
      undated.push_back(trim_blanks(reviewed->row.description));
  if (!undated.empty()) throw std::invalid_argument(import_texts::rows_without_date(undated));
  std::vector<TransactionInput> inputs;
  inputs.reserve(written.size());
  for (const ReviewedRow* reviewed : written) inputs.push_back(transaction_of(*reviewed));
  return inputs;
}

// The query can yield only 1, so a null value means that no row was found.
bool card_exists(Connection& db, std::int64_t id) {
  return !std::holds_alternative<std::nullptr_t>(
      select_value(db, "SELECT 1 FROM accounts WHERE id = ?", {id}));
}

}  // namespace

// "." holds no digit and becomes 0, while "12abc" holds some and stays refused. A too large number
// passes through unchanged.
MoneyText read_typed_amount(const std::string& typed) {
  MoneyText read = read_money_text(typed);
  const bool digitless =
      std::none_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (read.kind == MoneyText::Kind::empty ||
      (read.kind == MoneyText::Kind::not_a_number && digitless))
    return {MoneyText::Kind::number, 0};
  return read;
}

// The outer optional says whether the text was accepted, the inner one whether it gives a
// quantity. The upper bound of 1e9 keeps the cast within a 32-bit int, and 2.5 is refused because
// its floor is 2.
std::optional<TypedQuantity> read_typed_quantity(const std::string& typed) {
  if (trim_blanks(typed).empty()) return TypedQuantity{};
  std::optional<double> number = parse_number(typed);
  if (!number || *number < 0 || *number > 1e9 || std::floor(*number) != *number)
    return std::nullopt;
  if (*number == 0) return TypedQuantity{};
  return TypedQuantity{static_cast<int>(*number)};
}

std::int64_t commit_import(Connection& db, const std::vector<ReviewedRow>& rows) {
  const std::vector<TransactionInput> inputs = checked_inputs(rows);
  return with_transaction(db, [&] {
    // A set, so that a card shared by many rows is looked up once.
    std::set<std::int64_t> cards;
    for (const TransactionInput& input : inputs) cards.insert(*input.account_id);
    for (std::int64_t card : cards)
      if (!card_exists(db, card)) throw std::invalid_argument(std::string(import_texts::kCardGone));
    add_transactions(db, inputs);
    return static_cast<std::int64_t>(inputs.size());
  });
}

}  // namespace quor
