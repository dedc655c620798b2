// The JSON face of the reference lists: pure rules, no store.
#include "core/reference/reference_list_commands.h"

#include "core/reference/reference_lists.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

// Wraps a function of the arguments alone as a read command. Only call.args is handed on, so a
// rule added this way cannot reach the rest of the invocation. The function is moved into the
// closure, which keeps it alive as long as the command.
Command rule(std::string name, std::function<Json(const Args&)> answer) {
  return Command{
      std::move(name), Access::read,
      [answer = std::move(answer)](const Invocation& call) -> Answer { return answer(call.args); }};
}

Json purposes_json(const std::vector<AccountPurpose>& purposes) {
  Json list = Json::array();
  for (const AccountPurpose& p : purposes) list.push_back({{"value", p.value}, {"label", p.label}});
  return list;
}

// A transaction as the pages hold it; is_atm is set when it is true or a number other than 0.
bool is_atm_field(const Json& transaction) {
  // A missing field, a null or text such as "1" all count as not set, without an error.
  auto found = transaction.find("is_atm");
  if (found == transaction.end()) return false;
  if (found->is_boolean()) return found->get<bool>();
  return found->is_number() && found->get<double>() != 0;
}

void add_list_commands(CommandSet& set) {
  set.add(rule("parse_string_list", [](const Args& args) {
    return Json(parse_string_list(args.optional<std::string>("text")));
  }));
  set.add(rule("merge_categories", [](const Args& args) {
    return Json(merge_categories(name_list_arg(args, "listA"), name_list_arg(args, "listB")));
  }));
  set.add(rule("merge_stores", [](const Args& args) {
    return Json(merge_stores(name_list_arg(args, "listA"), name_list_arg(args, "listB")));
  }));
  // The name is required here, while the description and text arguments of other rules fall back
  // to empty text when absent.
  set.add(rule("is_known_store", [](const Args& args) {
    return Json(
        is_known_store(args.required<std::string>("name"), name_list_arg(args, "customStores")));
  }));
  set.add(rule("store_choices", [](const Args& args) {
    return store_choices_json(
        store_choices(name_list_arg(args, "customStores"), name_list_arg(args, "inUse")));
  }));
  set.add(rule("merge_purposes", [](const Args& args) {
    return purposes_json(merge_purposes(name_list_arg(args, "customPurposes")));
  }));
  // A value with no label is answered as JSON null, not as empty text.
  set.add(rule("purpose_label", [](const Args& args) {
    return or_null(
        purpose_label(args.optional<std::string>("value"), name_list_arg(args, "customPurposes")));
  }));
}

void add_classification_commands(CommandSet& set) {
  set.add(rule("detect_atm_or_fee", [](const Args& args) {
    // An absent description is read as empty, for which both flags come back false.
    AtmOrFee kind = detect_atm_or_fee(args.value_or<std::string>("description", ""));
    return Json{{"isAtm", kind.is_atm}, {"isFee", kind.is_fee}};
  }));
  set.add(rule("category_for_atm_fee", [](const Args& args) {
    return or_null(
        category_for_atm_fee(flag_arg(args, "isAtm", false), flag_arg(args, "isFee", false)));
  }));
  set.add(rule("suggest_category", [](const Args& args) {
    return or_null(suggest_category(args.value_or<std::string>("description", "")));
  }));
  // The dialog asks this once per keystroke in a new entry's description.
  set.add(rule("guess_entry", [](const Args& args) {
    // Until flagsTouched is set, the two flags sent along are ignored and worked out again from
    // the description; once it is set they are kept as sent.
    EntryGuess guess = guess_entry(
        args.value_or<std::string>("description", ""),
        {.is_atm = flag_arg(args, "isAtm", false), .is_fee = flag_arg(args, "isFee", false)},
        flag_arg(args, "flagsTouched", false));
    return Json{{"isAtm", guess.flags.is_atm},
                {"isFee", guess.flags.is_fee},
                {"category", or_null(guess.category)}};
  }));
  set.add(rule("counts_as_spending", [](const Args& args) {
    Json transaction = args.required<Json>("transaction");
    // The argument can be any JSON value, so it must be known to be an object before its fields
    // are looked up.
    if (!transaction.is_object()) throw args.invalid("transaction", "expected a transaction");
    // A type that is missing or not text is passed on as empty text. That is not "expense", so the
    // answer is false rather than an error.
    auto type = transaction.find("type");
    bool typed = type != transaction.end() && type->is_string();
    return Json(counts_as_spending(typed ? type->get<std::string>() : std::string(),
                                   is_atm_field(transaction)));
  }));
  set.add(rule("title_case", [](const Args& args) {
    return Json(title_case(args.value_or<std::string>("text", "")));
  }));
}

}  // namespace

// Keeps the order of the choices, so the built-in stores stay in front as store_choices arranged
// them.
Json store_choices_json(const std::vector<StoreChoice>& choices) {
  Json list = Json::array();
  for (const StoreChoice& choice : choices)
    list.push_back({{"name", choice.name}, {"known", choice.known}});
  return list;
}

// Both groups go into the same set; the split only separates the list rules from those that
// classify text or transactions.
void add_reference_list_commands(CommandSet& set) {
  add_list_commands(set);
  add_classification_commands(set);
}

}  // namespace quor
