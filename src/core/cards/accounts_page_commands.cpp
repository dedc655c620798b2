// The JSON face of the cards pages: argument keys in lowerCamel, answers as records. The saves
// take their fields as the texts typed, and answer {"checkMessage"}: null when written, else
// the message of the check that stopped them.
#include "core/cards/accounts_page_commands.h"

#include "core/cards/accounts_page.h"
#include "core/cards/accounts_page_saves.h"
#include "core/ledger/ledger_json.h"
#include "core/platform/clock.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"
#include "core/store/shown_write.h"
#include "core/store/store_command.h"

namespace quor {
namespace {

// Passed to list_json for both the assets and the liabilities, so the two lists have lines of the
// same shape; a liability keeps its negative balance.
Json line_json(const NetWorthLine& line) {
  return {{"id", line.id},
          {"name", text_json(line.name)},
          {"color", text_json(line.color)},
          {"balance", line.balance}};
}

}  // namespace

// Stands between the two unnamed namespaces because the header declares it for other callers,
// while line_json above stays private to this file.
Json breakdown_json(const NetWorthBreakdown& b) {
  return {{"netWorth", b.net_worth},
          {"assets", list_json(b.assets, line_json)},
          {"liabilities", list_json(b.liabilities, line_json)},
          {"totalAssets", b.total_assets},
          {"totalLiabilities", b.total_liabilities},
          {"hiddenCount", b.hidden_count}};
}

namespace {

using Id = std::int64_t;

// The stored card is nested under its own key with the labels beside it, so in a detail answer the
// balance is found at card.card.balance.
Json tile_json(const CardTile& tile) {
  return {{"card", account_with_balance_json(tile.card)},
          {"typeLabel", text_json(tile.type_label)},
          {"purposeLabel", optional_json(tile.purpose_label)}};
}

// The overdraft and spending percentages are null when there is no meter to draw, but
// creditUtilisation is a plain number, 0 without a credit limit. Levels go out by name, not as
// enum numbers.
Json figures_json(const CardFigures& f) {
  return {{"owed", f.owed},
          {"overdraftUsed", optional_json(f.overdraft_used)},
          {"overdraftLevel", meter_level_name(f.overdraft_level)},
          {"creditAvailable", f.credit_available},
          {"creditUtilisation", f.credit_utilisation},
          {"creditLevel", meter_level_name(f.credit_level)},
          {"spentThisMonth", f.spent_this_month},
          {"spendingUsed", optional_json(f.spending_used)}};
}

Json detail_json(const CardDetail& d) {
  // The explicit Json(nullptr) gives both branches of the conditional the same type. For an
  // unknown id the card and the figures are null, while the count is still filled in.
  return {{"card", d.tile ? tile_json(*d.tile) : Json(nullptr)},
          {"previousId", optional_json(d.previous_id)},
          {"nextId", optional_json(d.next_id)},
          {"cardCount", d.card_count},
          {"figures", d.figures ? figures_json(*d.figures) : Json(nullptr)}};
}

// Without the argument the list is empty, leaving only the built-in purposes to match.
std::vector<std::string> custom_purposes(const Args& args) {
  return args.value_or<std::vector<std::string>>("customPurposes", {});
}

// The operation works in two steps: it reads the arguments and returns the work, which is then
// given the connection.
void add_read(CommandSet& set, DataStore& store, std::string name, StoreOperation operation) {
  set.add(store_command(store, std::move(name), Access::read, std::move(operation)));
}

// A save of one card's form as its page showed it: the check's message, or null once written.
void add_save(CommandSet& set, DataStore& store, std::string name,
              std::function<std::function<CheckMessage(Connection&, Id)>(const Args&)> read) {
  // `read` takes the fields out of the arguments and returns the save, which gets the connection
  // and the card's id later. A failed check is a normal answer here, whereas an exception passes
  // through.
  set.add(store_command(
      store, std::move(name), Access::write,
      shown_write(records::card, [read = std::move(read)](const Args& args) -> ShownWork {
        return [save = read(args)](Connection& db, Id id) {
          return Json{{"checkMessage", optional_json(save(db, id))}};
        };
      })));
}

void add_reads(CommandSet& set, DataStore& store) {
  add_read(set, store, "accounts_overview", [](const Args& args) -> StoreWork {
    return [custom = custom_purposes(args)](Connection& db) -> Json {
      AccountsOverview overview = accounts_overview(db, custom);
      return {{"tiles", list_json(overview.tiles, tile_json)},
              {"breakdown", breakdown_json(overview.breakdown)}};
    };
  });
  add_read(set, store, "card_detail", [](const Args& args) -> StoreWork {
    // The month is taken once from the core's clock and not from the caller, so a page cannot ask
    // for another month's spending.
    return [id = id_arg(args), month = current_month_string(), custom = custom_purposes(args)](
               Connection& db) { return detail_json(card_detail(db, id, month, custom)); };
  });
  // Registered directly on the set, without store_command, since it only divides two numbers and
  // needs no connection. Both arguments are required as numbers, not as typed text.
  set.add("loyalty_points_value", Access::read, [](const Invocation& call) -> Answer {
    return Json(loyalty_points_value(call.args.required<double>("points"),
                                     call.args.required<double>("conversionRate")));
  });
}

void add_saves(CommandSet& set, DataStore& store) {
  add_save(set, store, "save_overdraft_limit", [](const Args& args) {
    // The limit is captured by value because the inner function outlives this one; a reference to
    // a local would dangle by the time the save runs.
    return [limit = field_arg(args, "limit")](Connection& db, Id id) {
      return save_overdraft_limit(db, id, limit);
    };
  });
  add_save(set, store, "save_credit_settings", [](const Args& args) {
    // The braces fill the form by position, so the order here must follow the order of the
    // struct's members.
    CreditSettingsForm form{field_arg(args, "creditLimit"), field_arg(args, "minPaymentAmount"),
                            field_arg(args, "minPaymentDueDate"), field_arg(args, "spendingLimit")};
    return [form](Connection& db, Id id) { return save_credit_settings(db, id, form); };
  });
  add_save(set, store, "save_interest_rate", [](const Args& args) {
    // The type and the frequency are required strings, unlike the rate, which as a form field may
    // be left out and then counts as empty.
    return [rate = field_arg(args, "rate"), type = args.required<std::string>("interestType"),
            frequency = args.required<std::string>("compoundFrequency")](Connection& db, Id id) {
      return save_interest_rate(db, id, rate, type, frequency);
    };
  });
  add_save(set, store, "save_monthly_payment", [](const Args& args) {
    return [amount = field_arg(args, "amount")](Connection& db, Id id) {
      return save_monthly_payment(db, id, amount);
    };
  });
  add_save(set, store, "save_loyalty_info", [](const Args& args) {
    // Filled by position like the credit form: program, points, expiry, conversion rate.
    LoyaltyForm form{field_arg(args, "program"), field_arg(args, "points"),
                     field_arg(args, "expiry"), field_arg(args, "conversionRate")};
    return [form](Connection& db, Id id) { return save_loyalty_info(db, id, form); };
  });
}

}  // namespace

void add_accounts_page_commands(CommandSet& set, DataStore& store) {
  add_reads(set, store);
  add_saves(set, store);
}

}  // namespace quor
