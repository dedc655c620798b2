/*
 * Exposes the rate client and the automatic refresh as named commands. Each handler takes its
 * arguments out of the call, passes them to the client or the refresher, and turns the result into
 * JSON. The handlers keep references, so the client and the refresher must outlive the command
 * set. No rate logic lives here, and failures are left to travel on as exceptions.
 */
#include "core/rates/rates_commands.h"

#include "core/rates/rates_auto_refresh.h"
#include "core/rates/rates_client.h"
#include "core/rates/rates_errors.h"

namespace quor::finance {
namespace {

Json to_json(const ConversionResult& result) {
  // The source is sent as text because the JSON library would write a bare enum as a number.
  // `converted` goes out unrounded.
  return Json{{"rate", result.rate},
              {"converted", result.converted},
              {"fetchedAt", result.fetched_at},
              {"source", to_text(result.source)}};
}

void add_rate_questions(CommandSet& set, RatesClient& client) {
  // Marked as reads although a question may save new rates: the client saves them itself in
  // one statement, and the network wait must never hold the one-writer lock.
  set.add("fetch_rate", Access::read, [&client](const Invocation& call) -> Answer {
    return Json(client.fetch_rate(call.args.required<std::string>("from"),
                                  call.args.required<std::string>("to")));
  });
  set.add("convert_amount", Access::read, [&client](const Invocation& call) -> Answer {
    const Args& args = call.args;
    return to_json(client.convert_amount(args.required<double>("amount"),
                                         args.required<std::string>("from"),
                                         args.required<std::string>("to")));
  });
  set.add("get_rates_snapshot", Access::read, [&client](const Invocation& call) -> Answer {
    const Args& args = call.args;
    // `force` may be left out and then counts as false, so a fresh saved snapshot answers without
    // a request. `base` has to be given.
    SnapshotAnswer answer = client.get_rates_snapshot(args.required<std::string>("base"),
                                                      {.force = args.value_or("force", false)});
    // This to_json is the snapshot's, found through the namespace of its argument, and not the
    // conversion overload above.
    return Json{{"snapshot", to_json(answer.snapshot)}, {"source", to_text(answer.source)}};
  });
  set.add("read_rates_cache", Access::read, [&client](const Invocation&) -> Answer {
    std::optional<RatesSnapshot> cached = client.read_rates_cache();
    // No usable snapshot is a normal answer, sent as null, and not an error. This command does not
    // ask the service.
    return cached ? to_json(*cached) : Json(nullptr);
  });
}

void add_fixed_answers(CommandSet& set) {
  set.add("offline_rates_message", Access::read,
          [](const Invocation&) -> Answer { return Json(offline_rates_message()); });
  set.add("converter_currencies", Access::read, [](const Invocation&) -> Answer {
    // Starts as an array so that an empty currency list would be sent as [] and not as null.
    Json codes = Json::array();
    for (std::string_view code : CONVERTER_CURRENCIES) codes.push_back(code);
    return codes;
  });
}

// The page forwards its window's events here: the loopback mode has no other way to see them.
void add_refresh_triggers(CommandSet& set, RatesAutoRefresh& refresh) {
  set.add("rates_network_changed", Access::read, [&refresh](const Invocation& call) -> Answer {
    refresh.network_changed(call.args.required<bool>("online"));
    // The caller gets no result, only the sign that the event was passed on.
    return Json(nullptr);
  });
  set.add("rates_window_focused", Access::read, [&refresh](const Invocation&) -> Answer {
    refresh.window_focused();
    return Json(nullptr);
  });
}

}  // namespace

void add_rates_commands(CommandSet& set, RatesClient& client, RatesAutoRefresh& refresh) {
  add_rate_questions(set, client);
  add_fixed_answers(set);
  add_refresh_triggers(set, refresh);
}

}  // namespace quor::finance
