// The JSON face of the PIN service.
#include "core/pin/pin_commands.h"

#include "core/pin/pin_forms.h"
#include "core/pin/pin_service.h"
#include "core/store/command_json.h"
#include "core/store/store_command.h"

namespace quor {
namespace {

// The Security card's forms, answering {checkMessage}: null when written.
void add_pin_form_commands(CommandSet& set, DataStore& store) {
  // The outer lambda reads the arguments and the work it returns owns them as strings, so the work
  // no longer needs `args` when it runs with a connection. The other commands here follow the same
  // pattern.
  set.add(store_command(store, "set_pin_form", Access::write, [](const Args& args) -> StoreWork {
    return [new_pin = args.required<std::string>("newPin"),
            confirm_pin = args.required<std::string>("confirmPin")](Connection& db) {
      return check_message_json(set_pin_form(db, new_pin, confirm_pin));
    };
  }));
  // A wrong current PIN comes back as a message here, where the plain change_pin answers false.
  set.add(store_command(store, "change_pin_form", Access::write, [](const Args& args) -> StoreWork {
    return [current_pin = args.required<std::string>("currentPin"),
            new_pin = args.required<std::string>("newPin"),
            confirm_pin = args.required<std::string>("confirmPin")](Connection& db) {
      return check_message_json(change_pin_form(db, current_pin, new_pin, confirm_pin));
    };
  }));
  set.add(store_command(store, "remove_pin_form", Access::write, [](const Args& args) -> StoreWork {
    return [current_pin = args.required<std::string>("currentPin")](Connection& db) {
      return check_message_json(remove_pin_form(db, current_pin));
    };
  }));
}

}  // namespace

// Plain commands answer a bare boolean or null, the forms an object with a message. A malformed
// new PIN is no answer in either case: the service's exception leaves the work.
CommandSet pin_commands(DataStore& store) {
  CommandSet set("pin");
  set.add(store_command(store, "is_pin_set", Access::read, [](const Args&) -> StoreWork {
    return [](Connection& db) { return Json(is_pin_set(db)); };
  }));
  // Read access is enough, since verifying only loads the two settings and computes a hash.
  set.add(store_command(store, "verify_pin", Access::read, [](const Args& args) -> StoreWork {
    return [pin = args.required<std::string>("pin")](Connection& db) {
      return Json(verify_pin(db, pin));
    };
  }));
  // set_pin returns nothing, so null stands for success.
  set.add(store_command(store, "set_pin", Access::write, [](const Args& args) -> StoreWork {
    return [pin = args.required<std::string>("pin")](Connection& db) {
      set_pin(db, pin);
      return Json(nullptr);
    };
  }));
  // False means the old PIN did not verify; a malformed new PIN throws, but only once the old one
  // has verified.
  set.add(store_command(store, "change_pin", Access::write, [](const Args& args) -> StoreWork {
    return [old_pin = args.required<std::string>("oldPin"),
            new_pin = args.required<std::string>("newPin")](Connection& db) {
      return Json(change_pin(db, old_pin, new_pin));
    };
  }));
  set.add(store_command(store, "remove_pin", Access::write, [](const Args& args) -> StoreWork {
    return [pin = args.required<std::string>("pin")](Connection& db) {
      return Json(remove_pin(db, pin));
    };
  }));
  // The forms join the same set, so one lookup by name reaches both kinds.
  add_pin_form_commands(set, store);
  return set;
}

CommandSet pin_commands() {
  return pin_commands(data_store());
}

}  // namespace quor
