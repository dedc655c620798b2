#pragma once

// Saving one income or expense entry as the dashboard's dialog and the register's inline editor
// enter it: `plugin:finance|save_transaction_entry`.
//
// Arguments (an absent key takes the default shown; null counts as absent):
//   id             number   the row edited; absent for a new entry
//   version        number   with an id: the row's version as the form showed it (required);
//                           a row changed or deleted meanwhile is refused (records::transaction)
//   type           text     "income" or "expense" (required)
//   description    text     stored as typed; blank is refused
//   date           text     "YYYY-MM-DD"
//   amount         text     as typed, in `currency`; a number above 0 (read by
//                           core/money/money_text.h, as are tax, shipping and quantity)
//   category       text     "Other"
//   accountId      number   none
//   paymentMethod  text     none ("" is none)
//   currency       text     the home currency (setting `currency`, else "ZAR")
//   store          text     none ("" is none)
//   quantity       text     none ("" is none; anything else must be a number)
//   lineNote       text     none (trimmed; "" is none)
//   isAtm, isFee   bool     false; kept for an expense only
//   breakdown      bool     false; with it on, `tax` and `shipping` (text, in `currency`) are
//                           parts of the amount ("" counts 0, a text that is no number is
//                           refused)
//   pointsUsed     number   0; expense only; a text is read as a typed amount ("" is 0, a text
//                           that is no number, and a number below 0, are refused)
//   pointsEarned   number   0; new income only; read likewise
//   form           text     "dialog": whose wording the checks use, the dashboard's dialog or
//                           the register's in-row editor ("register")
//   repeat         bool     false; new entries only, with `frequency` ("monthly"), `endDate`
//                           (none), `autoConfirm` (false), `isBill` (false; expense only) and
//                           `provider` (none; trimmed)
// Answer: {"id": the row's id, "recurringId": the repetition's id or null}.
//
// `plugin:finance|entry_rate` takes the same arguments and answers the rate the save will
// convert at, or null in the home currency; the pages ask it first so that a rate that cannot
// be had is told apart from a failed write.

#include "core/database/database.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quor::finance {

// Whose checks an entry meets: the dashboard's dialog and the register's in-row editor word the
// first two differently.
enum class EntryForm { dialog, register_row };

struct TransactionEntry {
  EntryForm form = EntryForm::dialog;
  std::optional<std::int64_t> id;
  std::int64_t version = 0;  // of the row `id` as shown
  std::string type;
  std::string description;
  std::string date;
  std::string amount;
  std::string category = "Other";
  std::optional<std::int64_t> account_id;
  std::optional<std::string> payment_method;
  std::optional<std::string> currency;
  std::optional<std::string> store;
  std::string quantity;
  std::string line_note;
  bool is_atm = false;
  bool is_fee = false;
  bool breakdown = false;
  std::string tax;
  std::string shipping;
  double points_used = 0;
  double points_earned = 0;
  bool repeat = false;
  std::string frequency = "monthly";
  std::optional<std::string> end_date;
  bool auto_confirm = false;
  bool is_bill = false;
  std::optional<std::string> provider;
};

// The entry's figures in the entered currency, once its checks have passed.
struct CheckedEntry {
  double amount = 0;
  double tax = 0;
  double shipping = 0;
  std::optional<double> quantity;
};

struct EntrySaved {
  std::int64_t id = 0;
  std::optional<std::int64_t> recurring_id;
};

// Units of `to` per one `from`; throws the exchange-rate client's refusal.
using RateLookup = std::function<double(const std::string& from, const std::string& to)>;

// The checks, in the order the user meets them; throws the first failure's text.
CheckedEntry check_transaction_entry(const TransactionEntry& entry);

// The rate a foreign entry is converted at: the edited row's stored rate when it was entered in
// the chosen currency, else `fetch_rate`'s (chosen, home); nullopt in the home currency.
std::optional<double> entry_rate(Database& database, const TransactionEntry& entry,
                                 const RateLookup& fetch_rate);

// Checks the entry, converts a foreign amount (tax and shipping with it) at `entry_rate` (asked
// before the write lock is taken), then writes the row and, for a new entry that repeats, the
// recurring item due one period after the date, all in one transaction.
EntrySaved save_transaction_entry(Database& database, const TransactionEntry& entry,
                                  const RateLookup& fetch_rate);

}  // namespace quor::finance
