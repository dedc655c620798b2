/*
 * Turns a preset's splits into amounts of one income, either as a preview or as transfers. Both
 * paths find cards with card_of and size shares with split_amount, rounding and skipping alike, so
 * a transfer matches the line the user saw; a change to one path needs the same change in the
 * other. Only the apply also leaves out the source card. It checks and writes inside one
 * transaction, so the records it checked are the ones it uses.
 */
#include "core/distribution/income_allocation.h"

#include "core/distribution/distribution_texts.h"
#include "core/ledger/ledger_transactions.h"
#include "core/ledger/ledger_transfers.h"
#include "core/money/cents.h"
#include "core/sqlite/column_reads.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"
#include "core/store/references.h"
#include "core/store/value_checks.h"

#include <algorithm>
#include <stdexcept>

namespace quor {
namespace texts = distribution_texts;
namespace {

// Splits hold the card id as a double, so the ids are compared as doubles; an id that matches no
// card gives null. The pointer leads into `cards` and is valid only while that vector lives
// unchanged.
const Account* card_of(const std::vector<Account>& cards, double account_id) {
  auto found = std::find_if(cards.begin(), cards.end(), [&](const Account& card) {
    return static_cast<double>(card.id) == account_id;
  });
  return found == cards.end() ? nullptr : &*found;
}

// An amount of 0 or below does not make a split fixed; such a split falls back to its percent.
bool is_fixed(const AllocationSplit& split) {
  return split.amount && *split.amount > 0;
}

// Taking the preset out of the list by move is fine because the list is a temporary made for this
// call.
AllocationPreset preset_of(Connection& db, std::int64_t id) {
  for (AllocationPreset& preset : list_allocation_presets(db))
    if (preset.id == id) return std::move(preset);
  throw std::invalid_argument(records::allocation_preset.gone);
}

}  // namespace

double split_amount(double total, const AllocationSplit& split) {
  if (is_fixed(split)) return *split.amount;
  // For example, 12.5 % of 99.99 is 12.49875, which becomes 12.50. The fixed amount above is
  // returned as stored, so callers round the result themselves.
  if (split.percent && *split.percent > 0) return round_cents(total * *split.percent / 100);
  return 0;
}

double split_display_percent(double total, const AllocationSplit& split) {
  // A fixed 250 of 2,000 shows as 12.5. The test on the total also keeps a zero income from being
  // divided by.
  if (is_fixed(split) && total > 0) return round_cents(*split.amount / total * 100);
  return split.percent.value_or(0);
}

AllocationPreview preview_allocation(double total, const std::vector<AllocationSplit>& splits,
                                     const std::vector<Account>& cards) {
  AllocationPreview preview;
  preview.total = total;
  double remaining = total;
  for (const AllocationSplit& split : splits) {
    double amount = round_cents(split_amount(total, split));
    const Account* card = card_of(cards, split.account_id);
    // A skipped split does not reduce `remaining`, so the share of a missing card shows up as
    // unallocated.
    if (card == nullptr || amount <= 0) continue;
    preview.lines.push_back({.account_id = card->id,
                             .account_name = card->name,
                             .account_color = card->color,
                             .amount = amount,
                             .percent = split_display_percent(total, split),
                             .fixed = is_fixed(split)});
    remaining -= amount;
  }
  // Rounding clears the tiny remainders of repeated subtraction. A total of 1,000 with 50 % and a
  // fixed 600 gives -100.
  preview.unallocated = round_cents(remaining);
  return preview;
}

std::vector<PresetPreview> allocation_previews(Connection& db, double amount) {
  // A NaN would pass the `amount <= 0` test, which is false for it, and end up in the lines.
  require_finite(amount, "Amount");
  std::vector<Account> cards = list_accounts(db);
  std::vector<PresetPreview> previews;
  for (AllocationPreset& preset : list_allocation_presets(db)) {
    AllocationPreview preview = preview_allocation(amount, preset.splits, cards);
    // The preview is computed before this line because the preset's splits are moved away here.
    previews.push_back({std::move(preset), std::move(preview)});
  }
  return previews;
}

AllocationApplied apply_allocation(Connection& db, const AllocationRequest& request) {
  require_finite(request.amount, "Amount");
  require_date(request.date, "Date");
  return with_transaction(db, [&] {
    if (request.income) require_shown(db, records::transaction, *request.income);
    require_shown(db, records::allocation_preset, request.preset);
    require_row(db, "accounts", request.source_account_id);
    // Only cards the user saw in the preview must still exist. A split whose card was already gone
    // by then is not in this list and is skipped in the loop below.
    for (std::int64_t card : request.shown_cards) require_row(db, "accounts", card);
    AllocationPreset preset = preset_of(db, request.preset.id);
    std::vector<Account> cards = list_accounts(db);
    AllocationApplied applied;
    double moved = 0;
    for (const AllocationSplit& split : preset.splits) {
      const Account* card = card_of(cards, split.account_id);
      if (card == nullptr || card->id == request.source_account_id) continue;
      // Counted before the amount is known, so a split worth 0 adds to `accounts` without a
      // transfer: three splits with one at 0 % give 3 accounts and two transfers.
      ++applied.accounts;
      double amount = round_cents(split_amount(request.amount, split));
      if (amount <= 0) continue;
      create_transfer(db,
                      TransferInput{.date = request.date,
                                    .from_account_id = request.source_account_id,
                                    .to_account_id = card->id,
                                    .amount = amount,
                                    .description = texts::kAllocationDescription + preset.name});
      moved += amount;
    }
    applied.moved = round_cents(moved);
    return applied;
  });
}

}  // namespace quor
