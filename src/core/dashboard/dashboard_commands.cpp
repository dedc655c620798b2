#include "core/dashboard/dashboard_commands.h"

#include "core/dashboard/dashboard_json.h"
#include "core/platform/clock.h"
#include "core/platform/instant.h"
#include "core/recurring/recurring_posting.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

DashboardRequest read_request(const Args& args) {
  DashboardRequest request;
  request.segment = args.value_or<std::string>("segment", "all");
  request.selected_account_id = optional_id_in(args, "selectedAccountId");
  request.show_hidden = flag_arg(args, "showHidden", false);
  request.today = today_arg(args);
  request.month =
      args.optional<std::string>("month").value_or(format_civil_date(request.today).substr(0, 7));
  request.search = args.value_or<std::string>("search", "");
  request.recent_limit = args.value_or<std::int64_t>("recentLimit", 100);
  check_dashboard_request(request);
  return request;
}

Json snapshot_json(Connection& db, const DashboardRequest& request) {
  Json json = dashboard_json(read_dashboard(db, request, system_now_ms()));
  json["month"] = request.month;
  json["today"] = format_civil_date(request.today);
  return json;
}

}  // namespace

void add_dashboard_commands(CommandSet& set, DataStore& store) {
  set.add(read_then_run(store, "read_dashboard", Access::read, read_request, snapshot_json));
  set.add(read_then_run(store, "read_dashboard_lists", Access::read, read_request,
                        [](Connection& db, const DashboardRequest& request) {
                          return dashboard_lists_json(read_dashboard_lists(db, request));
                        }));
  set.add("load_dashboard", Access::write, [&store](const Invocation& call) -> Answer {
    const DashboardRequest request = read_request(call.args);
    // Posting runs up to the clock's today, whatever day the page opened on. Each item commits
    // on its own, outside the snapshot's read transaction, which then sees every posting made
    // before it: this call's and that of any load it waited for.
    const std::string today = today_string();
    return store.database().read([&](Connection& db) {
      const std::size_t posted = process_due_recurring(db, today).size();
      Json json = snapshot_json(db, request);
      json["postedCount"] = posted;
      return json;
    });
  });
}

}  // namespace quor
