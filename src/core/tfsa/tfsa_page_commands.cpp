// The JSON face of the tax-free savings page. No rules here.
#include "core/tfsa/tfsa_page_commands.h"

#include "core/platform/clock.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"
#include "core/tfsa/tfsa_json.h"
#include "core/tfsa/tfsa_limits.h"

namespace quor {

CommandSet tfsa_commands(DataStore& store) {
  CommandSet set("tfsa");
  set.add(store_command(store, "tfsa_overview", Access::read, [](const Args&) -> StoreWork {
    // Today is read once, when the work is built, and captured by value, so the tax year, the
    // summary and the year rows all refer to the same day.
    return [today = require_civil_date(today_string(), "Today")](Connection& db) {
      return to_json(tfsa_overview(db, today));
    };
  }));
  set.add(read_then_run(
      store, "log_tfsa_contribution", Access::write,
      [](const Args& args) {
        // The fields stay text here. Checking them is left to log_tfsa_contribution, so a bad
        // amount is answered with a message for the form instead of failing as an argument.
        return ContributionForm{field_arg(args, "date"), field_arg(args, "amount"),
                                field_arg(args, "description"), optional_id_in(args, "accountId")};
      },
      [](Connection& db, const ContributionForm& form) {
        LoggedContribution logged = log_tfsa_contribution(db, form);
        Json answer = check_message_json(logged.check_message);
        // Null whenever there is a check message, since nothing was stored then.
        answer["amount"] = or_null(logged.amount);
        return answer;
      }));
  set.add(read_then_run(
      store, "save_tfsa_limits", Access::write,
      [](const Args& args) {
        return std::pair{field_arg(args, "annualLimit"), field_arg(args, "lifetimeLimit")};
      },
      [](Connection& db, const std::pair<std::string, std::string>& limits) {
        // A field sent as null arrives as blank text, which clears that custom limit.
        return check_message_json(save_tfsa_limits(db, limits.first, limits.second));
      }));
  // Needs no store, because it calculates from its arguments alone. The principal is a required
  // number, while rate and monthly are text as typed and count as 0 when they cannot be read.
  set.add("tfsa_projection", Access::read, [](const Invocation& call) -> Answer {
    const Args& args = call.args;
    return to_json(
        tfsa_projection({args.required<double>("principal"), field_arg(args, "rate"),
                         args.required<std::string>("frequency"), field_arg(args, "monthly")}));
  });
  return set;
}

CommandSet tfsa_commands() {
  return tfsa_commands(data_store());
}

}  // namespace quor
