#pragma once

#include "core/dashboard/dashboard_request.h"
#include "core/ledger/ledger_accounts.h"
#include "core/register/register_filter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// Which cards the request looks through (see dashboard_snapshot.h).
struct CardScope {
  std::vector<std::int64_t> in_scope;  // not hidden, of the segment
  std::vector<std::int64_t> business;  // the in-scope cards of the segment "business"
  // The selected card while it is in scope; a selection out of scope selects no row.
  std::optional<std::int64_t> selected;
  bool selection_out_of_scope = false;

  bool includes(std::int64_t card_key) const;  // 0: no card
  bool selects(std::int64_t card_key) const;
};

CardScope card_scope(const std::vector<AccountWithBalance>& cards, const DashboardRequest& request);

// The selected rows over `transactions` named t.
Conditions selected_rows(const CardScope& scope);

// The selected rows over `transaction_totals`, whose card is account_key (0 for none).
Conditions selected_cells(const CardScope& scope);

}  // namespace quor
