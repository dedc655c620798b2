#pragma once

// Distributing a card's balance and allocating a windfall over other cards: the figures their
// dialogs show, and the saves, which write one transfer per share (both legs each) as one unit:
// a share that fails leaves no transfer of that save behind, so saving again is safe.

#include "core/distribution/distribution_rows.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

struct DistributeRequest {
  std::optional<std::int64_t> source_account_id;
  std::vector<DistributionRow> rows;
  std::string note;
  // The source's balance the dialog computed its figures from; the save refuses when the store
  // holds another one, so it never moves shares of a balance the user did not see.
  std::optional<double> shown_balance;
};

struct WindfallRequest {
  std::optional<std::int64_t> landed_account_id;
  // As typed; parse_positive_amount reads it (0 when it gives none).
  std::string amount;
  std::vector<DistributionRow> rows;
};

struct DialogFigures {
  // The source card's balance (0 when it is not found), or the amount received.
  double base = 0;
  DistributionFigures shares;
  // What stays on the source: max(0, base - total moved).
  double remaining_amount = 0;
  bool ready = false;
  // The dialog's warning under the preview, when the total is above 100 % or between 0 and 100.
  std::optional<std::string> warning;
};

DialogFigures distribute_figures(Connection& db, const DistributeRequest& request);
DialogFigures windfall_figures(Connection& db, const WindfallRequest& request);

struct SharesSaved {
  // The first failed check's text; nothing was written.
  std::optional<std::string> check_message;
  int transfers = 0;
  // The base the shares were taken of: the balance, or the amount received.
  double base = 0;
};

// The checks in order (the balance read here, in the save's transaction): a source card (a
// chosen one that is gone throws "This card no longer exists."), its balance to cents equal to
// `shown_balance` when one is given ("The balance of <card> changed to <amount>; check the
// amounts and distribute again."), no row on the source card itself, then the eight checks from
// the second on; then on `date` one transfer from the source per row with a card and a leg above
// 0 (share_legs: whole cents, the legs adding up to what leaves the source), described by the
// trimmed note or "Distribution". A failing write (a destination card gone: "This card no
// longer exists.") throws its text and leaves no transfer.
SharesSaved distribute_funds(Connection& db, const DistributeRequest& request,
                             const std::string& date);

// The windfall's eight checks (a chosen landed card that is gone throws "This card no longer
// exists."; rows on the landed card dropped after the third), then on `date` one transfer
// "Windfall allocation" out of the landed card per remaining row whose leg is above 0
// (share_legs, as distribute_funds), in the checks' transaction.
SharesSaved allocate_windfall(Connection& db, const WindfallRequest& request,
                              const std::string& date);

// Stores the trimmed name with the valid rows (the landed card's too) as percentages of the
// amount received. Answers "Name is required" for a blank name and "Enter the amount first so
// slices convert to %" unless that amount is above 0, storing nothing; refuses "This card no
// longer exists." when a card of the rows is gone (create_windfall_preset).
std::optional<std::string> save_windfall_preset(Connection& db, const std::string& name,
                                                const WindfallRequest& request);

}  // namespace quor
