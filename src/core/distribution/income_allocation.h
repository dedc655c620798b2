#pragma once

// Applying an income allocation preset to one recorded income: the preview of each preset for
// the income's amount, and the apply, which writes one transfer per split from the income's
// card, all or none.

#include "core/distribution/presets.h"
#include "core/ledger/ledger_accounts.h"
#include "core/sqlite/connection.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// A fixed split's amount when it is above 0; else a percent above 0 of the total, to cents;
// else 0.
double split_amount(double total, const AllocationSplit& split);
// A fixed split's share of a total above 0 in per cent, to two decimals; else its percent (0
// when it has none).
double split_display_percent(double total, const AllocationSplit& split);

struct AllocationLine {
  std::int64_t account_id = 0;
  std::string account_name;
  std::string account_color;
  double amount = 0;
  double percent = 0;
  bool fixed = false;
};

struct AllocationPreview {
  double total = 0;
  // Only splits on cards that exist and worth above 0, in the preset's order.
  std::vector<AllocationLine> lines;
  // What the lines leave of the total, to cents; below 0 when they allocate more than it.
  double unallocated = 0;
};

AllocationPreview preview_allocation(double total, const std::vector<AllocationSplit>& splits,
                                     const std::vector<Account>& cards);

struct PresetPreview {
  AllocationPreset preset;
  AllocationPreview preview;
};

// Every preset in list order with its preview for `amount`.
std::vector<PresetPreview> allocation_previews(Connection& db, double amount);

struct AllocationRequest {
  // The preset as the dialog showed it.
  ShownRecord preset;
  // The cards of the lines the dialog's preview showed.
  std::vector<std::int64_t> shown_cards;
  std::int64_t source_account_id = 0;
  // The income's amount, without its sign.
  double amount = 0;
  // The income's date: the transfers carry it.
  std::string date;
  // The income row as the dialog showed it; when given, the allocation is refused unless that
  // row is still at the version shown.
  std::optional<ShownRecord> income;
};

struct AllocationApplied {
  // To cents.
  double moved = 0;
  // The preset's splits whose card exists and is not the source card.
  int accounts = 0;
};

// Writes, for each split of the preset not on the source card nor on a missing card and worth
// above 0 to cents, one transfer "Allocation: <name>" dated `date`; all of them or, when one
// fails, none. Refuses, before anything is written, what is no longer as the dialog showed it:
// the transaction's texts when `income` is gone or was changed, the preset's texts when it is gone
// or was changed, and "This card no longer exists." when the source card or a card of the preview
// is gone (a card already gone when the preview was read is only left out).
AllocationApplied apply_allocation(Connection& db, const AllocationRequest& request);

}  // namespace quor
