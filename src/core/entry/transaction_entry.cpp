/*
 * Checks one income or expense entry, converts it to the home currency and writes it as a
 * transaction, with a recurring item if it repeats. The checks yield figures in the entered
 * currency, conversion() settles the rate, row_of() builds the signed home amounts and
 * write_entry() stores them. Checking comes first, so a refused entry costs neither a rate lookup
 * nor a write. entry_rate() and the save both go through conversion(), so they choose a rate by
 * the same rule.
 */
#include "core/entry/transaction_entry.h"

#include "core/ledger/ledger_transactions.h"
#include "core/money/money_text.h"
#include "core/recurring/recurring.h"
#include "core/recurring/recurring_dates.h"
#include "core/sqlite/query.h"
#include "core/store/settings.h"

#include <cmath>
#include <stdexcept>

namespace quor::finance {
namespace {

std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\f\v";
  std::size_t first = text.find_first_not_of(blanks);
  // Text of blanks alone must return here, since substr throws when its start is npos.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<std::string> non_empty(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  return text;
}

std::optional<std::string> trimmed_or_none(const std::optional<std::string>& text) {
  return text ? non_empty(trimmed(*text)) : std::nullopt;
}

bool is_expense(const TransactionEntry& entry) {
  return entry.type == "expense";
}
// An edit never repeats, even with the flag set, so saving a row again adds no second recurring
// item.
bool repeats(const TransactionEntry& entry) {
  return entry.repeat && !entry.id;
}

std::string home_currency(Database& database) {
  auto code = database.read([](Connection& db) { return get_setting(db, "currency"); });
  return code && !code->empty() ? *code : "ZAR";
}

// The rate stored on the edited row, when it was entered in `currency`.
std::optional<double> stored_rate(Database& database, std::int64_t id,
                                  const std::string& currency) {
  // Stays empty when the row is gone, has no rate or was entered in another currency; the caller
  // then fetches one.
  std::optional<double> rate;
  database.read([&](Connection& db) {
    for_each_row(db, "SELECT exchange_rate, original_currency FROM transactions WHERE id = ?", {id},
                 [&](const Statement& row) {
                   if (row.column_class(0) != StorageClass::null &&
                       row.column_class(1) == StorageClass::text && row.column_text(1) == currency)
                     rate = row.column_real(0);
                 });
  });
  return rate;
}

// Without a currency the entry is in the home currency and the rate stays 1.
struct Conversion {
  double rate = 1;
  std::optional<std::string> currency;
};

Conversion conversion(Database& database, const TransactionEntry& entry,
                      const RateLookup& fetch_rate) {
  std::string home = home_currency(database);
  std::string chosen = entry.currency && !entry.currency->empty() ? *entry.currency : home;
  // Home entries leave here, so they never call fetch_rate and can be saved when no rate is to be
  // had.
  if (chosen == home) return {};
  std::optional<double> rate = entry.id ? stored_rate(database, *entry.id, chosen) : std::nullopt;
  // The stored rate wins, so correcting the description of an old foreign entry doesn't shift its
  // home amount to today's rate.
  return {rate ? *rate : fetch_rate(chosen, home), chosen};
}

TransactionInput row_of(const TransactionEntry& entry, const CheckedEntry& checked,
                        const Conversion& converted) {
  TransactionInput row;
  row.date = entry.date;
  row.description = entry.description;
  // Only this amount carries the sign: an expense of 20 at a rate of 18.5 is stored as -370, while
  // original_amount stays 20 and tax and shipping stay positive.
  row.amount = (is_expense(entry) ? -1 : 1) * checked.amount * converted.rate;
  row.type = entry.type;
  row.category = entry.category.empty() ? "Other" : entry.category;
  row.account_id = entry.account_id;
  row.tax_amount = checked.tax * converted.rate;
  row.shipping_amount = checked.shipping * converted.rate;
  // Tests the currency rather than the rate, because a foreign rate may be exactly 1 and its
  // original figures must still be kept.
  if (converted.currency) {
    row.original_currency = converted.currency;
    row.original_amount = checked.amount;
    row.exchange_rate = converted.rate;
  }
  row.store = non_empty(entry.store);
  row.is_atm = is_expense(entry) && entry.is_atm;
  row.is_fee = is_expense(entry) && entry.is_fee;
  row.quantity = checked.quantity;
  row.line_note = non_empty(trimmed(entry.line_note));
  row.payment_method = non_empty(entry.payment_method);
  // Points that don't fit the type are dropped to 0 rather than refused, so a value left over from
  // switching the type does no harm.
  row.points_used = is_expense(entry) && entry.points_used > 0 ? entry.points_used : 0;
  row.points_earned = !is_expense(entry) && entry.points_earned > 0 ? entry.points_earned : 0;
  return row;
}

RecurringInput repetition_of(const TransactionEntry& entry, const TransactionInput& row) {
  RecurringInput item;
  item.description = entry.description;
  // The sign is dropped because the type tells the direction. This is the converted amount, so a
  // foreign entry repeats at its home value on the day it was saved.
  item.amount = std::fabs(row.amount);
  item.type = entry.type;
  item.category = row.category;
  item.account_id = entry.account_id;
  item.frequency = entry.frequency;
  item.auto_confirm = entry.auto_confirm;
  item.end_date = non_empty(entry.end_date);
  item.is_bill = is_expense(entry) && entry.is_bill;
  item.provider = trimmed_or_none(entry.provider);
  // The row just written stands for the first date, so starting the item there would count that
  // date twice.
  item.next_due_date = advance_due_date(entry.date, entry.frequency);
  return item;
}

EntrySaved write_entry(Connection& db, const TransactionEntry& entry, const TransactionInput& row) {
  if (entry.id) {
    update_transaction(db, {*entry.id, entry.version}, row);
    return {*entry.id, std::nullopt};
  }
  EntrySaved saved{add_transaction(db, row).last_insert_id, std::nullopt};
  if (repeats(entry)) {
    RecurringCreation created = create_recurring(db, repetition_of(entry, row));
    // create_recurring may answer with an item that already exists; its id is then the one to
    // return, as nothing was inserted.
    saved.recurring_id =
        created.existing_id ? *created.existing_id : created.inserted.last_insert_id;
  }
  return saved;
}

// A part of the breakdown: 0 for an empty field, else the amount typed; a text that is no
// number (a minus typed with it too) is refused rather than counted 0.
double breakdown_part(const std::string& typed, const char* message) {
  const MoneyText read = read_money_text(typed);
  if (read.kind == MoneyText::Kind::empty) return 0;
  // An amount that is too large gets its own text, so this test must come before the general
  // refusal.
  if (read.kind == MoneyText::Kind::too_large)
    throw std::invalid_argument(std::string(kAmountTooLarge));
  if (read.kind != MoneyText::Kind::number) throw std::invalid_argument(message);
  return read.value;
}

}  // namespace

CheckedEntry check_transaction_entry(const TransactionEntry& entry) {
  // Must be checked, because is_expense() treats anything but "expense" as income and would store
  // a mistyped type with a positive amount.
  if (entry.type != "income" && entry.type != "expense")
    throw std::invalid_argument("The type must be income or expense.");
  const bool in_register = entry.form == EntryForm::register_row;
  if (trimmed(entry.description).empty())
    throw std::invalid_argument(in_register ? "Description required."
                                            : "Please enter a description.");
  if (entry.date.empty())
    throw std::invalid_argument(in_register ? "Date is required." : "Please choose a date.");
  CheckedEntry checked;
  std::optional<double> amount = parse_positive_amount(entry.amount);
  if (!amount) throw std::invalid_argument("Enter an amount greater than 0.");
  checked.amount = *amount;
  // Comparing as text works because YYYY-MM-DD dates sort in calendar order. The end date of an
  // entry that doesn't repeat is ignored.
  if (repeats(entry) && entry.end_date && !entry.end_date->empty() && *entry.end_date < entry.date)
    throw std::invalid_argument("End date must be after the first date.");
  if (entry.breakdown) {
    checked.tax = breakdown_part(entry.tax, "Tax must be a non-negative number.");
    checked.shipping = breakdown_part(entry.shipping, "Shipping must be a non-negative number.");
  }
  // With the breakdown off both parts are 0 and this passes. For an amount of 100, tax 15 with
  // shipping 85 passes and with 86 is refused.
  if (checked.tax + checked.shipping > checked.amount)
    throw std::invalid_argument("Tax + shipping can't be more than the total amount.");
  // An empty field leaves the quantity unset, which is not the same as 0.
  MoneyText quantity = read_money_text(entry.quantity);
  if (quantity.kind == MoneyText::Kind::number)
    checked.quantity = quantity.value;
  else if (quantity.kind != MoneyText::Kind::empty)
    throw std::invalid_argument("Quantity must be a number.");
  // Written as a negated >= so that NaN, which stands for points text that is no number, is
  // refused too; a plain < 0 would let it through.
  if (!(entry.points_used >= 0))
    throw std::invalid_argument("Points to use must be a non-negative number.");
  if (!(entry.points_earned >= 0))
    throw std::invalid_argument("Points to add must be a non-negative number.");
  return checked;
}

std::optional<double> entry_rate(Database& database, const TransactionEntry& entry,
                                 const RateLookup& fetch_rate) {
  Conversion converted = conversion(database, entry, fetch_rate);
  return converted.currency ? std::optional<double>(converted.rate) : std::nullopt;
}

EntrySaved save_transaction_entry(Database& database, const TransactionEntry& entry,
                                  const RateLookup& fetch_rate) {
  CheckedEntry checked = check_transaction_entry(entry);
  TransactionInput row = row_of(entry, checked, conversion(database, entry, fetch_rate));
  return database.write([&](Connection& db) { return write_entry(db, entry, row); });
}

}  // namespace quor::finance
