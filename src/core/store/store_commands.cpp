// The JSON face of the store's own operations.
#include "core/store/store_commands.h"

#include "core/money/currencies.h"
#include "core/money/money_text.h"
#include "core/platform/clock.h"
#include "core/sqlite/json_values.h"
#include "core/store/setting_keys.h"
#include "core/store/settings.h"
#include "core/store/store_command.h"

namespace quor {
namespace {

// Reads and vets the key in one step, so the get, set and delete commands share one gate. A key
// that require_page_setting refuses throws here, and no store work is built for it.
std::string page_key(const Args& args) {
  auto key = args.required<std::string>("key");
  require_page_setting(key);
  return key;
}

// For answers that need neither arguments nor the store: the invocation handed to the command is
// ignored.
Command plain(std::string name, std::function<Json()> answer) {
  return Command{std::move(name), Access::read,
                 [answer = std::move(answer)](const Invocation&) -> Answer { return answer(); }};
}

// A reading of the argument "text" as a typed amount: its number, or null.
Command money_reading(std::string name, std::optional<double> (*read)(std::string_view)) {
  return Command{std::move(name), Access::read, [read](const Invocation& call) -> Answer {
                   std::optional<double> value = read(call.args.required<std::string>("text"));
                   // No value is a normal answer, null, while an exception from the reader still
                   // leaves the command as a refusal.
                   return value ? Json(*value) : Json(nullptr);
                 }};
}

}  // namespace

void add_store_commands(CommandSet& set, DataStore& store) {
  set.add(store_command(store, "get_setting", Access::read, [](const Args& args) -> StoreWork {
    // The capture is filled when the arguments are read, before the returned work is given a
    // connection. A bad key is therefore refused even when the database cannot be opened.
    return [key = page_key(args)](Connection& db) -> Json {
      std::optional<std::string> value = get_setting(db, key);
      // Null marks a key with no stored value, which differs from one stored as empty text.
      return value ? Json(*value) : Json(nullptr);
    };
  }));
  set.add(store_command(store, "set_setting", Access::write, [](const Args& args) -> StoreWork {
    return [key = page_key(args), value = args.required<std::string>("value")](Connection& db) {
      return execute_result_json(set_setting(db, key, value));
    };
  }));
  set.add(store_command(store, "delete_setting", Access::write, [](const Args& args) -> StoreWork {
    return [key = page_key(args)](Connection& db) {
      return execute_result_json(delete_setting(db, key));
    };
  }));
  set.add(plain("list_currencies", [] {
    Json list = Json::array();
    for (const CurrencyInfo& c : currencies())
      list.push_back({{"code", c.code}, {"label", c.label}, {"locale", c.locale}});
    return list;
  }));
  // The pages read what a money field holds only through these.
  set.add(money_reading("parse_money_text", parse_money_text));
  set.add(money_reading("parse_positive_amount", parse_positive_amount));
  // The clock is asked at each call, not once when the command is added, so the answer follows
  // midnight.
  set.add(plain("today_string", [] { return Json(today_string()); }));
  set.add(plain("current_month_string", [] { return Json(current_month_string()); }));
}

}  // namespace quor
