// The JSON face of budgets.
#include "core/budgets/budget_commands.h"

#include "core/budgets/budget_saves.h"
#include "core/budgets/budgets.h"
#include "core/budgets/budgets_overview.h"
#include "core/ledger/ledger_json.h"
#include "core/ledger/ledger_transactions.h"
#include "core/reference/stored_lists.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"

namespace quor {
namespace {

// The key identifies the month with its year (2024-08), since the label alone (Aug) would not tell
// two years apart.
Json month_json(const MonthColumn& month) {
  return {{"key", month.key}, {"label", month.label}};
}

// The spending fields of a budget or an unbudgeted category, added to `row`.
void add_spending(Json& row, const MonthlySpending& spending) {
  row["spent"] = spending.spent;
  row["values"] = spending.values;
  row["sparkline"] = spending.sparkline;
}

// Starts from the stored record's fields and lays the page's figures over them. The category is
// assigned again through text_json, which replaces the value budget_json wrote.
Json budget_row_json(const BudgetRow& row) {
  Json json = budget_json(row.budget);
  json["category"] = text_json(row.budget.category);
  // Written as null when the row has no card label, so the key is present in either case.
  json["card"] = row.card ? card_label_json(*row.card) : Json(nullptr);
  add_spending(json, row.spending);
  json["pct"] = row.meter.pct;
  // MeterState::none has no name, so a budget below the near mark answers null here and not the
  // text "none".
  json["state"] = or_null(meter_state_name(row.meter.state));
  json["canMoveUp"] = row.can_move_up;
  json["canMoveDown"] = row.can_move_down;
  return json;
}

// There is no budget behind this row, so it has neither id, limit nor meter, just the category and
// the same spending fields a budget row gets.
Json unbudgeted_json(const UnbudgetedCategory& category) {
  Json json = {{"category", text_json(category.category)}};
  add_spending(json, category.spending);
  return json;
}

Json overview_json(const BudgetsOverview& overview) {
  return {{"months", list_json(overview.months, month_json)},
          {"budgets", list_json(overview.budgets, budget_row_json)},
          {"unbudgeted", list_json(overview.unbudgeted, unbudgeted_json)},
          {"categories", text_list_json(overview.categories)},
          {"cards", list_json(overview.cards, card_label_json)}};
}

// A missing argument counts as "page". Any other unknown text is refused with the text found, so a
// misspelt value can't quietly pick the page's wording.
BudgetDialogCopy dialog_arg(const Args& args) {
  const std::string dialog = args.value_or<std::string>("dialog", "page");
  if (dialog == "page") return BudgetDialogCopy::page;
  if (dialog == "dashboard") return BudgetDialogCopy::dashboard;
  throw args.invalid("dialog", "expected \"page\" or \"dashboard\", found \"" + dialog + "\"");
}

// The budgets page's reads and the budget dialog's save.
void add_budgets_page_commands(CommandSet& set, DataStore& store) {
  // Each read_then_run command has two steps: the first function turns the arguments into a typed
  // value, the second receives that value with a connection. A refused argument therefore never
  // reaches the second step.
  set.add(read_then_run(
      store, "budgets_overview", Access::read, [](const Args& args) { return today_arg(args); },
      [](Connection& db, const CivilDate& today) {
        return overview_json(budgets_overview(db, today));
      }));
  set.add(read_then_run(
      store, "save_budget", Access::write,
      [](const Args& args) {
        // The limit travels as the text typed, because save_budget parses it and words its own
        // message. The initialisers follow the order of BudgetForm's fields, so reordering that
        // struct changes what is filled here.
        return BudgetForm{optional_shown_arg(args), field_arg(args, "category"),
                          field_arg(args, "monthlyLimit"), optional_id_in(args, "accountId"),
                          dialog_arg(args)};
      },
      [](Connection& db, const BudgetForm& form) {
        // A failed check is an ordinary answer with a message, and null means saved. A duplicate,
        // changed or missing budget is thrown instead and reaches the caller as a refusal.
        return Json{{"checkMessage", or_null(save_budget(db, form))}};
      }));
  set.add(read_then_run(
      store, "add_custom_category", Access::write,
      [](const Args& args) { return field_arg(args, "name"); },
      [](Connection& db, const std::string& name) {
        // The known categories are read on the same connection just before the call, so the typed
        // name is judged against the current list. The answer is the name to select, which may be
        // one that existed already.
        return text_json(add_custom_category(db, name, list_transaction_categories(db)));
      }));
  struct Move {
    std::int64_t id;
    std::int64_t to_id;
    // Without a direction the move is made with no check of how the user saw the two budgets.
    std::optional<int> direction;
  };
  set.add(read_then_run(
      store, "move_budget", Access::write,
      [](const Args& args) {
        // Only the sign is kept: -5 becomes -1, while 0 and 3 become 1. Taking the sign from the
        // 64-bit value avoids narrowing a large number to int.
        std::optional<std::int64_t> direction = args.optional<std::int64_t>("direction");
        return Move{id_arg(args), id_in(args, "toId"),
                    direction ? std::optional<int>(*direction < 0 ? -1 : 1) : std::nullopt};
      },
      [](Connection& db, const Move& move) {
        // False is a normal answer for a move that changed nothing, such as one onto a budget that
        // is gone.
        return Json(move_budget(db, move.id, move.to_id, move.direction));
      }));
}

}  // namespace

// Absent optionals are written as null, so a reader finds the same keys in each record. These keys
// use underscores, unlike the page's own additions such as canMoveUp. The version is included so
// that a later edit can name the record as it was shown.
Json budget_json(const Budget& b) {
  return {{"id", b.id},
          {"category", b.category},
          {"monthly_limit", b.monthly_limit},
          {"account_id", or_null(b.account_id)},
          {"sort_order", b.sort_order},
          {"pinned", b.pinned},
          {"created_at", or_null(b.created_at)},
          {"version", b.version}};
}

void add_budget_commands(CommandSet& set, DataStore& store) {
  add_budgets_page_commands(set, store);
  set.add(run_on_store(store, "list_budgets", Access::read,
                       [](Connection& db) { return list_json(list_budgets(db), budget_json); }));
  // Carries the arguments from the reading step to the writing step; the category is an owned
  // string, so it doesn't depend on the arguments staying alive.
  struct NewBudget {
    std::string category;
    double monthly_limit;
    std::optional<std::int64_t> account_id;
  };
  // Takes the limit as a JSON number and the category as sent, whereas save_budget takes typed
  // text, trims the category and checks the amount.
  set.add(read_then_run(
      store, "create_budget", Access::write,
      [](const Args& args) {
        return NewBudget{args.required<std::string>("category"),
                         args.required<double>("monthlyLimit"), optional_id_in(args, "accountId")};
      },
      [](Connection& db, const NewBudget& b) {
        return execute_result_json(create_budget(db, b.category, b.monthly_limit, b.account_id));
      }));
  // Holds the record as the caller saw it and not just an id, which lets the update refuse a
  // budget changed in the meantime.
  struct Limit {
    ShownRecord shown;
    double monthly_limit;
  };
  set.add(read_then_run(
      store, "update_budget_limit", Access::write,
      [](const Args& args) {
        return Limit{shown_arg(args), args.required<double>("monthlyLimit")};
      },
      [](Connection& db, const Limit& in) {
        return execute_result_json(update_budget_limit(db, in.shown, in.monthly_limit));
      }));
  struct Pin {
    ShownRecord shown;
    bool pinned;
  };
  set.add(read_then_run(
      store, "set_budget_pinned", Access::write,
      [](const Args& args) {
        return Pin{shown_arg(args), args.required<bool>("pinned")};
      },
      [](Connection& db, const Pin& in) {
        return execute_result_json(set_budget_pinned(db, in.shown, in.pinned));
      }));
  // ids_arg serves directly as the reading step. There is no result to report, so success answers
  // null.
  set.add(read_then_run(store, "reorder_budgets", Access::write, ids_arg,
                        [](Connection& db, const std::vector<std::int64_t>& ids) {
                          reorder_budgets(db, ids);
                          return Json(nullptr);
                        }));
  // Deletion too names the budget as it was shown, not by a bare id.
  set.add(read_then_run(store, "delete_budget", Access::write, shown_arg,
                        [](Connection& db, const ShownRecord& shown) {
                          return execute_result_json(delete_budget(db, shown));
                        }));
}

}  // namespace quor
