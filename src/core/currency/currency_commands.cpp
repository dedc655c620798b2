// The JSON face of the currency converter and the wallet.
#include "core/currency/currency_commands.h"

#include "core/currency/currency_tools.h"
#include "core/currency/wallet_store.h"
#include "core/store/command_json.h"

namespace quor::tools {
namespace {

Json to_json(const finance::ConversionResult& result) {
  return {{"rate", result.rate},
          {"converted", result.converted},
          {"fetchedAt", result.fetched_at},
          {"source", finance::to_text(result.source)}};
}

// The rows leave in the order wallet_figures sorted them. The wallet commands below all answer
// with this same whole state, so a caller can replace what it holds after each one.
Json to_json(const WalletState& state) {
  Json rates = list_json(state.rates, [](const WalletRate& rate) {
    return Json{{"code", rate.code}, {"name", rate.name}, {"rate", rate.rate}};
  });
  Json rows = list_json(state.figures.rows, [](const WalletHolding& row) {
    return Json{{"currency", row.currency},
                {"originalTotal", row.original_total},
                {"convertedTotal", row.converted_total},
                {"transactionCount", row.transaction_count},
                {"manualAmount", row.manual_amount},
                {"avgRate", row.avg_rate}};
  });
  return {{"home", state.home},
          {"rates", rates},
          {"stamp", state.stamp},
          {"stale", state.stale},
          {"manual", state.manual},
          {"rows", rows},
          {"total", state.figures.total},
          {"missingRates", state.figures.missing_rates},
          {"addCurrency", state.add_currency}};
}

// The amount is carried as typed text, since parsing it, and refusing it with the wording that
// suits an addition or a replacement, is left to the store functions.
struct HoldingChange {
  std::string currency;
  std::string amount;
};

// A missing currency is refused here, while a missing amount becomes an empty text that goes on to
// the store's own check.
HoldingChange holding_change(const Args& args) {
  return {args.required<std::string>("currency"), args.value_or<std::string>("amount", "")};
}

// Missing rates become an empty list, which is not the same as no change: wallet_compute then
// shows every currency but the home one without a rate, and wallet_save_rates stores exactly that
// table over the old one.
Json typed_rates(const Args& args) {
  return args.value_or<Json>("rates", Json::array());
}

void add_converter(CommandSet& set, finance::RatesClient& rates) {
  // A read: the rate question may wait on the network, and must never hold the write lock.
  set.add("convert", Access::read, [&rates](const Invocation& call) -> Answer {
    const Args& a = call.args;
    return to_json(convert_typed_amount(rates, a.value_or<std::string>("amount", ""),
                                        a.required<std::string>("from"),
                                        a.required<std::string>("to")));
  });
}

void add_holding_commands(CommandSet& set, DataStore& store) {
  set.add(read_then_run(store, "wallet_add_holding", Access::write, holding_change,
                        [](Connection& db, const HoldingChange& change) {
                          return to_json(add_wallet_holding(db, change.currency, change.amount,
                                                            system_now_ms()));
                        }));
  set.add(read_then_run(store, "wallet_set_holding", Access::write, holding_change,
                        [](Connection& db, const HoldingChange& change) {
                          return to_json(set_wallet_holding(db, change.currency, change.amount,
                                                            system_now_ms()));
                        }));
  set.add(read_then_run(
      store, "wallet_remove_holding", Access::write,
      [](const Args& args) { return args.required<std::string>("currency"); },
      [](Connection& db, const std::string& currency) {
        return to_json(remove_wallet_holding(db, currency, system_now_ms()));
      }));
  set.add(run_on_store(store, "wallet_clear_holdings", Access::write, [](Connection& db) {
    return to_json(clear_wallet_holdings(db, system_now_ms()));
  }));
}

void add_rate_commands(CommandSet& set, DataStore& store, finance::RatesClient& rates) {
  // Tries typed rates out on the stored holdings and transactions. It saves nothing, which is why
  // read access is enough.
  set.add(read_then_run(store, "wallet_compute", Access::read, typed_rates,
                        [](Connection& db, const Json& typed) {
                          return to_json(wallet_with_rates(db, typed, system_now_ms()));
                        }));
  set.add(read_then_run(store, "wallet_save_rates", Access::write, typed_rates,
                        [](Connection& db, const Json& typed) {
                          return to_json(save_wallet_rates(db, typed, system_now_ms()));
                        }));
  // The request runs before the write, so the network wait never holds the one-writer lock; a
  // failed request writes nothing.
  set.add("wallet_update_rates", Access::write, [&store, &rates](const Invocation&) -> Answer {
    Database& database = store.database();
    // This home serves the request only. take_snapshot_rates reads the home again inside the
    // write, so if the setting changes during the network wait, the rates are still stored in the
    // units of the home then in force.
    std::string home = database.read(wallet_home);
    finance::SnapshotAnswer fetched = fetch_wallet_rates(rates, home);
    // The answer is built and checked inside the write callback, so a failed check leaves it as an
    // exception instead of a normal return.
    Json state = database.write([&](Connection& db) {
      Json answer = to_json(take_snapshot_rates(db, fetched.snapshot, system_now_ms()));
      require_finite_answer(answer);
      return answer;
    });
    // Where the rates came from is not part of the wallet state, so it is added from the fetch;
    // the other wallet answers have no source.
    state["source"] = finance::to_text(fetched.source);
    return state;
  });
}

}  // namespace

// The convert and wallet_update_rates handlers capture rates by reference, and the latter captures
// store as well, so both objects must outlive the command set.
void add_currency_commands(CommandSet& set, DataStore& store, finance::RatesClient& rates) {
  add_converter(set, rates);
  set.add(run_on_store(store, "wallet_load", Access::read,
                       [](Connection& db) { return to_json(load_wallet(db, system_now_ms())); }));
  add_holding_commands(set, store);
  add_rate_commands(set, store, rates);
}

}  // namespace quor::tools
