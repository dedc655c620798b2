#include "core/entry/transaction_entry_commands.h"

#include "core/budgets/budget_warning.h"
#include "core/entry/transaction_entry.h"
#include "core/money/money_text.h"
#include "core/platform/clock.h"
#include "core/rates/rates_client.h"
#include "core/store/command_json.h"
#include "core/store/settings.h"

#include <limits>
#include <stdexcept>

namespace quor::finance {
namespace {

// Points as the page passes them: a number, or the field's text read as a typed amount, 0 when
// empty and NaN when it is no number ("-5" included), which the checks refuse.
double points_arg(const Args& args, const char* key) {
  std::optional<Json> value = args.optional<Json>(key);
  if (!value || !value->is_string()) return args.value_or(key, 0.0);
  const std::string text = value->get<std::string>();
  if (text.empty()) return 0;
  return parse_money_text(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

TransactionEntry read_entry(const Args& args) {
  TransactionEntry entry;
  entry.form = args.value_or<std::string>("form", "dialog") == "register" ? EntryForm::register_row
                                                                          : EntryForm::dialog;
  entry.id = optional_id_in(args, "id");
  if (entry.id) entry.version = version_in(args, "version");
  entry.type = args.required<std::string>("type");
  entry.description = args.value_or<std::string>("description", "");
  entry.date = args.value_or<std::string>("date", "");
  entry.amount = args.value_or<std::string>("amount", "");
  entry.category = args.value_or<std::string>("category", "Other");
  entry.account_id = optional_id_in(args, "accountId");
  entry.payment_method = args.optional<std::string>("paymentMethod");
  entry.currency = args.optional<std::string>("currency");
  entry.store = args.optional<std::string>("store");
  entry.quantity = args.value_or<std::string>("quantity", "");
  entry.line_note = args.value_or<std::string>("lineNote", "");
  entry.is_atm = args.value_or("isAtm", false);
  entry.is_fee = args.value_or("isFee", false);
  entry.breakdown = args.value_or("breakdown", false);
  entry.tax = args.value_or<std::string>("tax", "");
  entry.shipping = args.value_or<std::string>("shipping", "");
  entry.points_used = points_arg(args, "pointsUsed");
  entry.points_earned = points_arg(args, "pointsEarned");
  entry.repeat = args.value_or("repeat", false);
  entry.frequency = args.value_or<std::string>("frequency", "monthly");
  entry.end_date = args.optional<std::string>("endDate");
  entry.auto_confirm = args.value_or("autoConfirm", false);
  entry.is_bill = args.value_or("isBill", false);
  entry.provider = args.optional<std::string>("provider");
  return entry;
}

RateLookup rate_lookup(RatesClient& rates) {
  return [&rates](const std::string& from, const std::string& to) {
    return rates.fetch_rate(from, to);
  };
}

Json warning_after_expense(Connection& db, const Args& args) {
  std::optional<std::string> code = get_setting(db, "currency");
  DashboardScope scope{args.value_or<std::string>("segment", "all"),
                       optional_id_in(args, "selectedAccountId")};
  std::optional<std::string> warning = budget_warning_after_expense(
      db, args.required<std::string>("date"), optional_id_in(args, "accountId"),
      args.value_or<std::string>("category", "Other"), current_month_string(),
      code && !code->empty() ? *code : "ZAR", scope);
  return warning ? Json(*warning) : Json();
}

}  // namespace

void add_transaction_entry_commands(CommandSet& set, DataStore& store, RatesClient& rates) {
  // The rate question runs before the write lock is taken, so a slow service never holds it.
  set.add("save_transaction_entry", Access::write,
          [&store, &rates](const Invocation& call) -> Answer {
            TransactionEntry entry = read_entry(call.args);
            EntrySaved saved = save_transaction_entry(store.database(), entry, rate_lookup(rates));
            return Json{{"id", saved.id},
                        {"recurringId", saved.recurring_id ? Json(*saved.recurring_id) : Json()}};
          });
  // The rate step alone, so the page can tell a rate it cannot have from a failed write. The
  // client keeps what it fetched, so the save that follows finds the rate without a request.
  set.add("entry_rate", Access::read, [&store, &rates](const Invocation& call) -> Answer {
    std::optional<double> rate =
        entry_rate(store.database(), read_entry(call.args), rate_lookup(rates));
    return rate ? Json(*rate) : Json();
  });
  // The checks alone, so the page can tell a refused entry from a save that failed.
  set.add("check_transaction_entry", Access::read, [](const Invocation& call) -> Answer {
    try {
      check_transaction_entry(read_entry(call.args));
    } catch (const std::invalid_argument& refusal) {
      return Json(refusal.what());
    }
    return Json();
  });
  set.add("warn_budget_after_expense", Access::read, [&store](const Invocation& call) -> Answer {
    return store.database().read(
        [&call](Connection& db) { return warning_after_expense(db, call.args); });
  });
}

}  // namespace quor::finance
