// The JSON face of the debit orders: argument keys in lowerCamel, answers as records. "Today"
// is read here, from the core's clock, and handed to the operations.
#include "core/recurring/debit_orders_commands.h"

#include "core/ledger/ledger_json.h"
#include "core/platform/clock.h"
#include "core/recurring/debit_order_saves.h"
#include "core/recurring/debit_orders.h"
#include "core/recurring/debit_orders_overview.h"
#include "core/recurring/recurring_dates.h"
#include "core/sqlite/json_values.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"
#include "core/store/store_command.h"

namespace quor {
namespace {

using Id = std::int64_t;

// Shared by create_debit_order and update_debit_order, so both take the same keys. The active flag
// and the shown record are left to the update's own handler, because a new order has neither.
DebitOrderInput read_order(const Args& args) {
  DebitOrderInput order;
  order.name = args.required<std::string>("name");
  order.account_id = id_in(args, "accountId");
  order.amount = args.required<double>("amount");
  order.payee = args.optional<std::string>("payee");
  order.day_of_month = args.required<Id>("dayOfMonth");
  order.category = args.optional<std::string>("category");
  order.notes = args.optional<std::string>("notes");
  return order;
}

// The operation runs in two steps: called with the arguments, it returns the work that is later
// given the connection. What the work needs must therefore be captured by value in the first step.
void add_write(CommandSet& set, DataStore& store, std::string name, StoreOperation operation) {
  set.add(store_command(store, std::move(name), Access::write, std::move(operation)));
}

// Stored columns keep their snake_case names and the computed ones are added in lowerCamel, so
// both `next_debit` and `nextDebitDate` are present. They can differ: with no stored next run, day
// 17 and today 15 April, the first is null and the second is 17 April.
Json order_row_json(const DebitOrderRow& row) {
  Json json = debit_order_json(row.order);
  // Json(nullptr) gives both branches one type, and the key stays in the answer as null when no
  // card was found.
  json["card"] = row.card ? card_label_json(*row.card) : Json(nullptr);
  json["nextDebitDate"] = row.next_debit;
  json["dayLabel"] = row.day_label;
  json["status"] = {{"kind", row.status.kind}, {"text", row.status.text}};
  return json;
}

// `lastProcessed` is null until some order has been marked; the lists are written out in the order
// the overview holds them.
Json overview_json(const DebitOrdersOverview& o) {
  return {{"orders", list_json(o.orders, order_row_json)},
          {"totalMonthly", o.total_monthly},
          {"activeCount", o.active_count},
          {"pausedCount", o.paused_count},
          {"dueThisMonth", o.due_this_month},
          {"lastProcessed", optional_json(o.last_processed)},
          {"cards", list_json(o.cards, card_label_json)},
          {"categories", text_list_json(o.categories)}};
}

// The dialog's fields as it holds them: texts as typed, left out or null as empty.
DebitOrderForm read_form(const Args& args) {
  // Amount and day stay text here, unlike in read_order, so that save_debit_order can answer "x"
  // or "1.5" with its own message.
  DebitOrderForm form;
  // Without a shown record the save creates an order; with one it rewrites that order.
  form.shown = optional_shown_arg(args);
  form.name = field_arg(args, "name");
  form.account_id = optional_id_in(args, "accountId");
  form.amount = field_arg(args, "amount");
  form.payee = field_arg(args, "payee");
  form.day_of_month = field_arg(args, "dayOfMonth");
  form.category = field_arg(args, "category");
  form.notes = field_arg(args, "notes");
  form.is_active = args.value_or<bool>("isActive", true);
  return form;
}

// The debit-orders page's read and the dialog's save.
void add_page_commands(CommandSet& set, DataStore& store) {
  // The date is settled in the first step and passed on as a value, so the rows and the totals are
  // judged by the same day.
  set.add(read_then_run(
      store, "debit_orders_overview", Access::read,
      [](const Args& args) { return today_arg(args); },
      [](Connection& db, const CivilDate& today) {
        return overview_json(debit_orders_overview(db, today));
      }));
  // A failed field check comes back as text in `checkMessage`, and null means the order was saved.
  // An order changed or deleted meanwhile is refused by save_debit_order itself, not reported
  // through this key.
  add_write(set, store, "save_debit_order", [](const Args& args) -> StoreWork {
    return [form = read_form(args), today = today_string()](Connection& db) {
      return Json{{"checkMessage", or_null(save_debit_order(db, form, today))}};
    };
  });
}

}  // namespace

// The keys follow the columns, not the lowerCamel of the arguments. `id` and `version` together
// are what a ShownRecord is made of, so a later write can tell whether the order has changed since
// it was read.
Json debit_order_json(const DebitOrder& d) {
  return {{"id", d.id},
          {"name", text_json(d.name)},
          {"account_id", d.account_id},
          {"amount", d.amount},
          {"payee", optional_json(d.payee)},
          {"day_of_month", d.day_of_month},
          {"category", optional_json(d.category)},
          {"notes", optional_json(d.notes)},
          {"is_active", d.is_active},
          {"last_debited", optional_json(d.last_debited)},
          {"next_debit", optional_json(d.next_debit)},
          {"created_at", optional_json(d.created_at)},
          {"version", d.version}};
}

void add_debit_orders_commands(CommandSet& set, DataStore& store) {
  add_page_commands(set, store);
  set.add(store_command(store, "list_debit_orders", Access::read, [](const Args&) -> StoreWork {
    return [](Connection& db) { return list_json(list_debit_orders(db), debit_order_json); };
  }));
  // `today` is the day from which the order's first run is worked out; the answer carries no id,
  // only null.
  add_write(set, store, "create_debit_order", [](const Args& args) -> StoreWork {
    return [order = read_order(args), today = today_string()](Connection& db) -> Json {
      create_debit_order(db, order, today);
      return nullptr;
    };
  });
  // `isActive` left out counts as false here and so pauses the order, while read_form takes the
  // same omission as true.
  add_write(set, store, "update_debit_order", [](const Args& args) -> StoreWork {
    return [shown = shown_arg(args), order = read_order(args),
            active = args.value_or<bool>("isActive", false),
            today = today_string()](Connection& db) -> Json {
      update_debit_order(db, shown, order, active, today);
      return nullptr;
    };
  });
  add_write(set, store, "delete_debit_order", [](const Args& args) -> StoreWork {
    return [shown = shown_arg(args)](Connection& db) -> Json {
      delete_debit_order(db, shown);
      return nullptr;
    };
  });
  // Registered without the store, since the answer follows from the arguments alone and no
  // connection is needed.
  set.add("next_debit_date", Access::read, [](const Invocation& call) -> Answer {
    const Id day = call.args.required<Id>("dayOfMonth");
    // Both a given `from` and today's date pass through the same date check on the next line.
    const std::string from = call.args.value_or<std::string>("from", today_string());
    return Json(format_civil_date(next_debit_date(day, require_civil_date(from, "From"))));
  });
  // `today` becomes the order's last debit and the date of the posted expense. The shown record
  // keeps a repeated press from posting a second one.
  add_write(set, store, "mark_debit_order_debited", [](const Args& args) -> StoreWork {
    return [shown = shown_arg(args), today = today_string()](Connection& db) -> Json {
      mark_debit_order_debited(db, shown, today);
      return nullptr;
    };
  });
}

}  // namespace quor
