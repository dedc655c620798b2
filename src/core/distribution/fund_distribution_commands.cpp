// The JSON face of fund distribution and windfalls. Both saves are dated by the core's today
// and answer {checkMessage}: the failed check's text (nothing written), or null.
#include "core/distribution/fund_distribution_commands.h"

#include "core/distribution/distribution_json.h"
#include "core/distribution/fund_distribution.h"
#include "core/platform/clock.h"
#include "core/store/command_json.h"

namespace quor {
namespace {

// The figures and the save both start from this request. The balance stays unset because the
// figures read the current one and have nothing to compare it with. A missing note reads as an
// empty one, which the save turns into "Distribution".
DistributeRequest distribute_arg(const Args& args) {
  return {.source_account_id = optional_id_in(args, "sourceAccountId"),
          .rows = distribution_rows_arg(args, "rows"),
          .note = args.value_or<std::string>("note", ""),
          .shown_balance = std::nullopt};
}

// The save's request also carries the balance its dialog showed.
DistributeRequest distribute_save_arg(const Args& args) {
  DistributeRequest request = distribute_arg(args);
  // Read as required although the struct's field is optional: without it distribute_funds skips
  // the comparison and could move shares of a balance that changed since the dialog was drawn.
  request.shown_balance = args.required<double>("balance");
  return request;
}

// The amount stays text here, so an empty or zero one reaches the windfall's own checks and comes
// back as their message instead of failing as a bad argument.
WindfallRequest windfall_arg(const Args& args) {
  return {.landed_account_id = optional_id_in(args, "landedAccountId"),
          .amount = args.value_or<std::string>("amount", ""),
          .rows = distribution_rows_arg(args, "rows")};
}

// One command serves both dialogs. `windfall` tells which of the two requests was filled; the
// other is left at its defaults and must not be read.
struct FiguresRequest {
  bool windfall;
  DistributeRequest distribute;
  WindfallRequest received;
};

FiguresRequest figures_arg(const Args& args) {
  std::string kind = args.required<std::string>("kind");
  if (kind == "distribute") return {false, distribute_arg(args), {}};
  if (kind == "windfall") return {true, {}, windfall_arg(args)};
  // An unknown kind is refused, so a misspelt one can't quietly get the other dialog's figures.
  throw args.invalid("kind", "expected \"distribute\" or \"windfall\"");
}

// Rows that are not valid are kept and flagged rather than dropped, so the list keeps the order
// and length of the computed row figures.
Json figures_json(const DialogFigures& f) {
  Json rows = Json::array();
  for (const RowFigures& row : f.shares.rows)
    rows.push_back({{"percent", row.percent}, {"amount", row.amount}, {"valid", row.valid}});
  return {{"base", f.base},
          {"totalPercent", f.shares.total_percent},
          {"remainingPercent", f.shares.remaining_percent},
          {"totalMoved", f.shares.total_moved},
          {"remainingAmount", f.remaining_amount},
          {"ready", f.ready},
          {"over", f.shares.over},
          {"full", f.shares.full},
          {"warning", or_null(f.warning)},
          {"rows", rows}};
}

// Only a failed check comes back this way. A card that is gone or a write that fails is thrown and
// never gets here.
Json saved_json(const SharesSaved& saved) {
  return {{"checkMessage", or_null(saved.check_message)},
          {"transfers", saved.transfers},
          {"base", saved.base}};
}

}  // namespace

void add_fund_distribution_commands(CommandSet& set, DataStore& store) {
  set.add(read_then_run(store, "distribution_figures", Access::read, figures_arg,
                        [](Connection& db, const FiguresRequest& in) {
                          return figures_json(in.windfall ? windfall_figures(db, in.received)
                                                          : distribute_figures(db, in.distribute));
                        }));
  set.add(read_then_run(store, "distribute_funds", Access::write, distribute_save_arg,
                        [](Connection& db, const DistributeRequest& in) {
                          // The date is taken when the command runs, not when it is registered, so
                          // a program left open past midnight dates its transfers by the new day.
                          return saved_json(distribute_funds(db, in, today_string()));
                        }));
  set.add(read_then_run(store, "allocate_windfall", Access::write, windfall_arg,
                        [](Connection& db, const WindfallRequest& in) {
                          return saved_json(allocate_windfall(db, in, today_string()));
                        }));
  set.add(read_then_run(
      store, "save_windfall_preset", Access::write,
      [](const Args& args) {
        // The preset reads the whole windfall request because rows typed as amounts need the
        // amount received to become percentages: 500 of 2,000 is stored as 25.
        return std::pair{args.required<std::string>("name"), windfall_arg(args)};
      },
      [](Connection& db, const std::pair<std::string, WindfallRequest>& in) {
        return Json{{"checkMessage", or_null(save_windfall_preset(db, in.first, in.second))}};
      }));
}

}  // namespace quor
