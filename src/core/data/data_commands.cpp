// The JSON face of the data area: argument keys in lowerCamel, answers as records.
#include "core/data/data_commands.h"

#include "core/data/accounts_page_commands.h"
#include "core/data/attachments_commands.h"
#include "core/data/card_editing_commands.h"
#include "core/data/currencies.h"
#include "core/data/debit_orders_commands.h"
#include "core/data/json_values.h"
#include "core/data/ledger_commands.h"
#include "core/data/planning_commands.h"
#include "core/data/recurring_commands.h"
#include "core/data/setting_keys.h"
#include "core/data/settings.h"
#include "core/data/store_command.h"
#include "core/platform/clock.h"

namespace quor {
namespace {

// The gate for all three setting commands: require_page_setting sees the key before it is
// returned, so a key the pages may not use never reaches the store. A new setting command has to
// take its key from here too.
std::string page_key(const Args& args) {
  auto key = args.required<std::string>("key");
  require_page_setting(key);
  return key;
}

// For answers that need neither arguments nor the store: the invocation is ignored. The explicit
// return type turns the Json into the Answer a Command has to give.
Command plain(std::string name, std::function<Json()> answer) {
  return Command{std::move(name), Access::read,
                 [answer = std::move(answer)](const Invocation&) -> Answer { return answer(); }};
}

}  // namespace

CommandSet data_commands(DataStore& store) {
  CommandSet set("data");
  // The outer function runs on the arguments and returns the work; the connection comes only with
  // the second call. As page_key runs while the work is being built, a refused key leaves no work
  // to run.
  set.add(store_command(store, "get_setting", Access::read, [](const Args& args) -> StoreWork {
    return [key = page_key(args)](Connection& db) -> Json {
      std::optional<std::string> value = get_setting(db, key);
      // A key with no stored value answers null, which keeps it apart from one stored as an empty
      // string.
      return value ? Json(*value) : Json(nullptr);
    };
  }));
  set.add(store_command(store, "set_setting", Access::write, [](const Args& args) -> StoreWork {
    // Captures are initialized in order, so the key is checked before "value" is read. The value
    // must be text; a setting is removed with delete_setting, not by leaving the value out.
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
  // The clock is asked inside the lambda, on each call, so a set built before midnight still
  // answers with the new day.
  set.add(plain("today_string", [] { return Json(today_string()); }));
  set.add(plain("current_month_string", [] { return Json(current_month_string()); }));
  add_planning_commands(set, store);
  add_ledger_commands(set, store);
  add_card_editing_commands(set, store);
  add_accounts_page_commands(set, store);
  add_recurring_commands(set, store);
  add_debit_orders_commands(set, store);
  add_attachments_commands(set, store);
  return set;
}

CommandSet data_commands() {
  return data_commands(data_store());
}

}  // namespace quor
