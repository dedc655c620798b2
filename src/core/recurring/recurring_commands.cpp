// The JSON face of the recurring items: argument keys in lowerCamel, answers as records.
// "Today" is read here, from the core's clock, and handed to the operations.
#include "core/recurring/recurring_commands.h"

#include "core/ledger/ledger_json.h"
#include "core/platform/clock.h"
#include "core/recurring/recurring.h"
#include "core/recurring/recurring_dates.h"
#include "core/recurring/recurring_json.h"
#include "core/recurring/recurring_overview.h"
#include "core/recurring/recurring_posting.h"
#include "core/recurring/recurring_saves.h"
#include "core/sqlite/json_values.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"
#include "core/store/store_command.h"

namespace quor {
namespace {

using Id = std::int64_t;

// The parameters that creating and editing share; those without a default are read as the
// caller passed them (left out, an optional one is null).
void read_edit(const Args& args, RecurringEdit& edit) {
  edit.description = args.required<std::string>("description");
  edit.amount = args.required<double>("amount");
  edit.type = args.required<std::string>("type");
  edit.category = args.optional<std::string>("category");
  edit.account_id = optional_id_in(args, "accountId");
  edit.frequency = args.required<std::string>("frequency");
  edit.auto_confirm = args.value_or<bool>("autoConfirm", false);
  read_field(args, "endDate", edit.end_date);
  read_field(args, "isBill", edit.is_bill);
  read_field(args, "provider", edit.provider);
}

void add_write(CommandSet& set, DataStore& store, std::string name, StoreOperation operation) {
  set.add(store_command(store, std::move(name), Access::write, std::move(operation)));
}

// The edit view's fields as it holds them: texts as typed, left out or null as empty.
RecurringEditForm read_edit_form(const Args& args) {
  RecurringEditForm form;
  form.shown = shown_arg(args);
  form.description = field_arg(args, "description");
  form.amount = field_arg(args, "amount");
  form.type = args.required<std::string>("type");
  form.category = field_arg(args, "category");
  form.account_id = optional_id_in(args, "accountId");
  form.frequency = args.required<std::string>("frequency");
  form.auto_confirm = args.value_or<bool>("autoConfirm", false);
  form.end_date = field_arg(args, "endDate");
  form.is_bill = args.value_or<bool>("isBill", false);
  form.provider = field_arg(args, "provider");
  return form;
}

// The recurring manager's list and its edit view's save.
void add_manager_commands(CommandSet& set, DataStore& store) {
  set.add(read_then_run(
      store, "recurring_overview", Access::read, [](const Args& args) { return today_arg(args); },
      [](Connection& db, const CivilDate& today) {
        RecurringOverview overview = recurring_overview(db, today);
        return Json{{"items", list_json(overview.items, recurring_row_json)},
                    {"dueCount", overview.due_count}};
      }));
  add_write(set, store, "save_recurring_edit", [](const Args& args) -> StoreWork {
    return [form = read_edit_form(args)](Connection& db) {
      return Json{{"checkMessage", or_null(save_recurring_edit(db, form))}};
    };
  });
}

}  // namespace

Json recurring_row_json(const RecurringRow& row) {
  Json json = recurring_json(row.item);
  json["title"] = text_json(row.title);
  json["due"] = row.due;
  json["dueLabel"] = or_null(row.due_label);
  return json;
}

void add_recurring_commands(CommandSet& set, DataStore& store) {
  add_manager_commands(set, store);
  set.add(store_command(store, "list_recurring", Access::read, [](const Args&) -> StoreWork {
    return [](Connection& db) { return list_json(list_recurring(db), recurring_json); };
  }));
  add_write(set, store, "create_recurring", [](const Args& args) -> StoreWork {
    RecurringInput input;
    read_edit(args, input);
    input.next_due_date = args.required<std::string>("nextDueDate");
    return [input](Connection& db) -> Json {
      RecurringCreation created = create_recurring(db, input);
      if (created.existing_id) return *created.existing_id;
      return execute_result_json(created.inserted);
    };
  });
  add_write(set, store, "update_recurring", [](const Args& args) -> StoreWork {
    RecurringEdit edit;
    read_edit(args, edit);
    return [shown = shown_arg(args), edit](Connection& db) {
      return execute_result_json(update_recurring(db, shown, edit));
    };
  });
  add_write(set, store, "set_recurring_active", [](const Args& args) -> StoreWork {
    return [shown = shown_arg(args), active = args.value_or<bool>("active", false),
            today = today_string()](Connection& db) {
      return execute_result_json(set_recurring_active(db, shown, active, today));
    };
  });
  add_write(set, store, "delete_recurring", [](const Args& args) -> StoreWork {
    return [shown = shown_arg(args)](Connection& db) {
      return execute_result_json(delete_recurring(db, shown));
    };
  });
  set.add("advance_due_date", Access::read, [](const Invocation& call) -> Answer {
    return Json(advance_due_date(call.args.required<std::string>("date"),
                                 call.args.required<std::string>("frequency")));
  });
  set.add("process_due_recurring", Access::write, [&store](const Invocation&) -> Answer {
    const std::string today = today_string();
    // Alone on the connection but outside a transaction: each item commits on its own, so a
    // failing item undoes only itself and the file's write lock is taken item by item.
    return store.database().read([&](Connection& db) {
      return list_json(process_due_recurring(db, today), recurring_json);
    });
  });
  add_write(set, store, "confirm_recurring_now", [](const Args& args) -> StoreWork {
    return [shown = shown_arg(args)](Connection& db) -> Json {
      confirm_recurring_now(db, shown);
      return nullptr;
    };
  });
  add_write(set, store, "skip_recurring", [](const Args& args) -> StoreWork {
    return [shown = shown_arg(args)](Connection& db) -> Json {
      skip_recurring(db, shown);
      return nullptr;
    };
  });
}

}  // namespace quor
