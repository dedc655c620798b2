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

// How many rows the selection holds, and the ledger, from the kept totals.
struct RowCounts {
  std::int64_t selected = 0;
  std::int64_t all = 0;
  std::vector<std::int64_t> left_out;  // the card keys of the rows not selected (0: no card)

  // Counts `rows` rows of the card key (0: no card); the calls come in the order of the keys.
  void add(const CardScope& scope, std::int64_t card_key, std::int64_t rows);
};

RowCounts row_counts(Connection& db, const CardScope& scope);

// The selected rows over `transactions` named t.
Conditions selected_rows(const CardScope& scope);

// The card keys of the selected rows as one JSON array text, each looked up through the card
// index with "account_id IS value": the selected card alone, or null and 0 (no card) and every
// in-scope card; empty when the selection is out of scope.
std::string selected_keys(const CardScope& scope);

// The same for the card keys of the rows left out.
std::string left_out_keys(const RowCounts& counts);

}  // namespace quor
