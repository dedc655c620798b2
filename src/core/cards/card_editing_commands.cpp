// The JSON face of the dashboard's card editing: argument keys in lowerCamel. The new-card form
// takes its fields as the texts typed and answers {"checkMessage", "id"}: the message of the
// check that stopped it (nothing written), or the new card's id.
#include "core/cards/card_editing_commands.h"

#include "core/cards/card_badges.h"
#include "core/cards/card_creation.h"
#include "core/cards/card_types.h"
#include "core/cards/custom_lists.h"
#include "core/reference/reference_lists.h"
#include "core/store/field_json.h"
#include "core/store/store_command.h"

#include <chrono>

namespace quor {
namespace {

using Names = std::vector<std::string>;

// Works for any option type that has `value` and `label`, which is why card types and purposes can
// share it.
template <class Option>
Json options_json(const std::vector<Option>& options) {
  // Started as an array so that an empty list of options answers [] and not null, which a default
  // Json would give.
  Json list = Json::array();
  for (const Option& o : options) list.push_back({{"value", o.value}, {"label", o.label}});
  return list;
}

// A custom list as the page keeps it: the stored names and the options the select offers.
Json types_json(const Names& custom) {
  // `custom` passes the names on as stored, while the merge trims them and skips blanks and
  // repeated labels. The two can therefore differ by more than the built-in options.
  return {{"custom", custom}, {"merged", options_json(merge_account_types(custom))}};
}

// Keeps the shape of types_json, so a page can treat both lists alike; only the merge differs.
Json purposes_json(const Names& custom) {
  return {{"custom", custom}, {"merged", options_json(merge_purposes(custom))}};
}

// Takes a bar that exists: badges_json tests the optional first and answers null when there is
// none. The level goes out as its name, so the page does not depend on the order of the enum.
Json credit_bar_json(const CreditBar& bar) {
  return {{"owed", bar.owed},
          {"limit", bar.limit},
          {"percent", bar.percent},
          {"level", meter_level_name(bar.level)}};
}

// Wall-clock milliseconds since the Unix epoch. The value follows changes of the system clock, so
// it suits calendar distances and not the timing of work.
std::int64_t now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A form field as typed; left out, it keeps the form's default.
void text_field(const Args& args, std::string_view key, std::string& field) {
  // value_or takes an explicit null as left out, so {"purpose": null} keeps the default too. A
  // value that is not a string, such as the number 1000, is refused with a CommandError instead of
  // being turned into text.
  field = args.value_or<std::string>(key, field);
}

// Copies texts and judges none of them: a creditLimit of "." reaches create_card as typed, which
// answers it with a check message. A field added to the form needs its line here, or its typed
// text is silently ignored.
NewCardForm read_form(const Args& args) {
  NewCardForm form;
  text_field(args, "name", form.name);
  text_field(args, "type", form.type);
  text_field(args, "purpose", form.purpose);
  text_field(args, "segment", form.segment);
  text_field(args, "loyaltyProgram", form.loyalty_program);
  text_field(args, "pointsBalance", form.points_balance);
  text_field(args, "pointsExpiry", form.points_expiry);
  text_field(args, "startingBalance", form.starting_balance);
  text_field(args, "overdraftLimit", form.overdraft_limit);
  text_field(args, "creditLimit", form.credit_limit);
  text_field(args, "minPayment", form.min_payment);
  text_field(args, "dueDate", form.due_date);
  text_field(args, "spendingLimit", form.spending_limit);
  text_field(args, "color", form.color);
  return form;
}

// A change of one custom list by one text argument.
void add_list_change(CommandSet& set, DataStore& store, std::string name, std::string key,
                     std::function<Json(Connection&, const std::string&)> change) {
  // The work comes in two steps: the outer function reads the arguments, the inner one gets the
  // connection. A missing or null text therefore throws before any work on the database exists.
  // `key` and `change` are owned by the outer closure because it outlives this call, and `change`
  // is copied into each piece of work so that the command can be called again.
  set.add(store_command(store, std::move(name), Access::write,
                        [key = std::move(key), change = std::move(change)](const Args& args) {
                          return [text = args.required<std::string>(key), change](Connection& db) {
                            return change(db, text);
                          };
                        }));
}

// Each change answers in the shape that the read gives for the same list, so a page can replace
// its copy without reading again.
void add_list_commands(CommandSet& set, DataStore& store) {
  set.add(store_command(store, "read_custom_card_lists", Access::read, [](const Args&) {
    return [](Connection& db) -> Json {
      CardLists lists = read_card_lists(db);
      return {{"accountTypes", types_json(lists.account_types)},
              {"purposes", purposes_json(lists.purposes)},
              {"colors", lists.colors}};
    };
  }));
  // The answer is built from the list that the change returns, so no second read of the setting is
  // needed.
  add_list_change(set, store, "add_custom_account_type", "name", [](Connection& db, auto& name) {
    return types_json(add_custom_account_type(db, name));
  });
  add_list_change(set, store, "remove_custom_account_type", "name", [](Connection& db, auto& name) {
    return types_json(remove_custom_account_type(db, name));
  });
  add_list_change(set, store, "add_custom_account_purpose", "name", [](Connection& db, auto& name) {
    return purposes_json(add_custom_account_purpose(db, name));
  });
  add_list_change(set, store, "remove_custom_account_purpose", "name",
                  [](Connection& db, auto& name) {
                    // This removal also changes cards, which the two lists cannot show, so the ids
                    // of the cleared cards are added to the usual answer.
                    PurposeRemoval removal = remove_custom_account_purpose(db, name);
                    Json answer = purposes_json(removal.purposes);
                    answer["clearedCardIds"] = removal.cleared_card_ids;
                    return answer;
                  });
  // Colours are answered as a bare array, since they have no labels and no built-in options to
  // merge here.
  add_list_change(set, store, "save_custom_account_color", "color",
                  [](Connection& db, auto& c) { return Json(save_custom_account_color(db, c)); });
  add_list_change(set, store, "remove_custom_account_color", "color",
                  [](Connection& db, auto& c) { return Json(remove_custom_account_color(db, c)); });
}

}  // namespace

// A badge that a card lacks is null and its key stays, so every answer has the same five keys.
Json badges_json(const CardBadges& b) {
  // Stays null for a card without loyalty data. When there is some, `daysLeft` can still be null
  // beside the points.
  Json loyalty = nullptr;
  if (b.loyalty)
    loyalty = {{"points", b.loyalty->points}, {"daysLeft", optional_json(b.loyalty->days_left)}};
  return {
      {"id", b.id},
      {"purposeLabel", optional_json(b.purpose_label)},
      {"creditBar", b.credit_bar ? credit_bar_json(*b.credit_bar) : Json(nullptr)},
      {"overdraft", b.overdraft == OverdraftState::none ? Json(nullptr)
                                                        : Json(overdraft_state_name(b.overdraft))},
      {"loyalty", loyalty}};
}

void add_card_editing_commands(CommandSet& set, DataStore& store) {
  // A failed check is an ordinary answer and not an exception. The form is read before the work is
  // made and moved into it, so the work does not refer to `args` after the call that supplied them
  // has returned.
  set.add(store_command(store, "create_card", Access::write, [](const Args& args) -> StoreWork {
    return [form = read_form(args)](Connection& db) -> Json {
      CardCreation created = create_card(db, form);
      return {{"checkMessage", optional_json(created.check_message)},
              {"id", optional_json(created.id)}};
    };
  }));
  set.add(store_command(store, "list_card_badges", Access::read, [](const Args&) -> StoreWork {
    // The time is taken once per call, when the work is made, so all cards of one answer are
    // measured against the same moment.
    return [now = now_ms()](Connection& db) {
      Json list = Json::array();
      for (const CardBadges& badges : list_card_badges(db, now))
        list.push_back(badges_json(badges));
      return list;
    };
  }));
  add_list_commands(set, store);
}

}  // namespace quor
