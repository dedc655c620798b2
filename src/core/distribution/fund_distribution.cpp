/*
 * Gives the distribute and windfall dialogs their figures while the user types, and writes the
 * transfers on save. The figure functions write nothing and report through `ready` and `warning`.
 * distribute_funds and allocate_windfall find the card, run their checks and write the shares
 * inside a transaction, returning the text of the first check that fails. Both sides use
 * share_legs, so the legs shown are the ones saved when rows and base agree. save_windfall_preset
 * stores percentages and moves nothing.
 */
#include "core/distribution/fund_distribution.h"

#include "core/distribution/distribution_texts.h"
#include "core/distribution/income_allocation.h"
#include "core/distribution/presets.h"
#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_transfers.h"
#include "core/money/cents.h"
#include "core/money/money_format.h"
#include "core/money/money_text.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/transaction.h"
#include "core/store/references.h"
#include "core/store/settings.h"

#include <algorithm>
#include <stdexcept>

namespace quor {
namespace texts = distribution_texts;
namespace {

// The figures are asked for at every keystroke: one card's rows are read, never the ledger.
std::optional<AccountWithBalance> find_card(Connection& db, std::optional<std::int64_t> id) {
  return id ? find_account_with_balance(db, *id) : std::nullopt;
}

// The card a save moves money out of: none when none was chosen, and refused as gone when the
// chosen card is no longer there (deleted in another window), looked for inside the save.
std::optional<AccountWithBalance> chosen_card(Connection& db, std::optional<std::int64_t> id) {
  std::optional<AccountWithBalance> card = find_card(db, id);
  if (id && !card) throw std::runtime_error(kCardGone);
  return card;
}

// The amount received as parse_positive_amount reads it (0 when it gives none), or the refusal
// of a text beyond the largest amount.
struct Received {
  double amount = 0;
  std::optional<std::string> refusal;
};

Received amount_received(const WindfallRequest& request) {
  try {
    return {parse_positive_amount(request.amount).value_or(0), std::nullopt};
  } catch (const std::invalid_argument& too_large) {
    // The text is kept instead of thrown on: the figures ignore it and work with 0, while the
    // saves return it.
    return {0, too_large.what()};
  }
}

bool between_zero_and_hundred(const DistributionFigures& shares) {
  return shares.total_percent > 0 && !shares.full;
}

// One transfer per leg above 0 (share_legs: whole cents), all or none.
int write_shares(Connection& db, std::int64_t from, const std::vector<DistributionRow>& rows,
                 double base, const std::string& date, const std::string& description) {
  const std::vector<double> legs = share_legs(rows, base);
  return with_transaction(db, [&] {
    int written = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // A row of 0 passes the checks but gets no transfer, so the returned count can be lower than
      // the number of rows.
      if (legs[i] <= 0) continue;
      // Reading account_id without a test relies on the callers having passed the rows through
      // rows_taking_part.
      create_transfer(db, TransferInput{.date = date,
                                        .from_account_id = from,
                                        .to_account_id = *rows[i].account_id,
                                        .amount = legs[i],
                                        .description = description});
      ++written;
    }
    return written;
  });
}

// What stays on the source: the base less the legs, never below 0.
double amount_left(const DialogFigures& figures) {
  // Legs can exceed the base while the user types: 60 % and 50 % of 1000 move 1100, which would
  // leave -100.
  return std::max(0.0, round_cents(figures.base - figures.shares.total_moved));
}

std::string balance_changed(Connection& db, const AccountWithBalance& source) {
  const std::string currency = get_setting(db, "currency").value_or("ZAR");
  return "The balance of " + source.name + " changed to " +
         format_signed_money(source.balance, currency) +
         "; check the amounts and distribute again.";
}

}  // namespace

DialogFigures distribute_figures(Connection& db, const DistributeRequest& request) {
  std::optional<AccountWithBalance> source = find_card(db, request.source_account_id);
  DialogFigures out;
  out.base = source ? source->balance : 0;
  out.shares = distribution_figures(request.rows, out.base, source.has_value());
  out.remaining_amount = amount_left(out);
  // rows_ready says nothing about the source, so its presence and a balance above 0 are added
  // here.
  out.ready = source && out.base > 0 && out.shares.rows_ready;
  if (!source) return out;
  // Exactly 100 % falls through both branches and gives no warning, and so does a total of 0.
  if (out.shares.over)
    out.warning = "Percentages add up to " + whole_percent(out.shares.total_percent) +
                  " - reduce them to 100% or less.";
  else if (between_zero_and_hundred(out.shares))
    out.warning = "Percentages add up to " + whole_percent(out.shares.total_percent) + ". " +
                  whole_percent(out.shares.remaining_percent) + " stays on " + source->name + ".";
  return out;
}

DialogFigures windfall_figures(Connection& db, const WindfallRequest& request) {
  bool landed = find_card(db, request.landed_account_id).has_value();
  DialogFigures out;
  // An amount that is too large counts as 0 here, so the dialog isn't ready; the save gives the
  // reason.
  out.base = amount_received(request).amount;
  // Passing the landed card leaves its rows out of the legs, so the other rows show what the save
  // would write for them.
  out.shares = distribution_figures(request.rows, out.base, landed, request.landed_account_id);
  out.remaining_amount = amount_left(out);
  out.ready = landed && out.base > 0 && out.shares.rows_ready;
  if (out.shares.over) {
    out.warning = "Slices add up to " + whole_percent(out.shares.total_percent) +
                  " of the amount - reduce them to 100% or less.";
  } else if (between_zero_and_hundred(out.shares)) {
    std::string currency = get_setting(db, "currency").value_or("ZAR");
    out.warning = whole_percent(out.shares.remaining_percent) + " (" +
                  format_money(out.remaining_amount, currency) + ") stays on the source card.";
  }
  return out;
}

SharesSaved distribute_funds(Connection& db, const DistributeRequest& request,
                             const std::string& date) {
  // Reading the balance, checking it and writing from it share one transaction, so the base
  // checked is the base distributed.
  return with_transaction(db, [&]() -> SharesSaved {
    std::optional<AccountWithBalance> source = chosen_card(db, request.source_account_id);
    if (!source) return {texts::kChooseSource};
    // Compared in cents, so a trace of binary fraction doesn't count as a change. This comes
    // before the test for a positive balance: a card shown at 500 that has dropped to 0 is
    // reported as changed.
    if (request.shown_balance &&
        round_cents(source->balance) != round_cents(*request.shown_balance))
      return {balance_changed(db, *source)};
    if (source->balance <= 0) return {texts::kSourceNotPositive};
    // The source isn't passed as left_out, so a row that names it survives to be refused below;
    // the windfall drops such rows instead.
    std::vector<DistributionRow> rows = rows_taking_part(request.rows);
    if (std::any_of(rows.begin(), rows.end(),
                    [&](const DistributionRow& row) { return row.account_id == source->id; }))
      return {texts::kDistributeToItself};
    SharesSaved saved{.check_message = check_distribution_rows(
                          rows, source->balance, texts::kNoDestination, texts::kAmountAboveBalance),
                      .transfers = 0,
                      .base = source->balance};
    if (saved.check_message) return saved;
    std::string note = trim_blanks(request.note);
    saved.transfers = write_shares(db, source->id, rows, saved.base, date,
                                   note.empty() ? texts::kDistributionDescription : note);
    return saved;
  });
}

SharesSaved allocate_windfall(Connection& db, const WindfallRequest& request,
                              const std::string& date) {
  return with_transaction(db, [&]() -> SharesSaved {
    std::optional<AccountWithBalance> landed = chosen_card(db, request.landed_account_id);
    if (!landed) return {texts::kChooseLanded};
    Received received = amount_received(request);
    // Tested before the amount, which is 0 when there is a refusal and would lead to the wrong
    // text.
    if (received.refusal) return {received.refusal};
    double amount = received.amount;
    if (amount <= 0) return {texts::kNoWindfallAmount};
    // A share put on the landed card simply stays there: of 1000 with 40 % on that card and 60 %
    // on another, one transfer of 600 is written. The base remains 1000.
    std::vector<DistributionRow> rows = rows_taking_part(request.rows, landed->id);
    SharesSaved saved{.check_message = check_distribution_rows(
                          rows, amount, texts::kNoOtherDestination, texts::kSliceAboveAmount),
                      .transfers = 0,
                      .base = amount};
    if (saved.check_message) return saved;
    saved.transfers = write_shares(db, landed->id, rows, amount, date, texts::kWindfallDescription);
    return saved;
  });
}

std::optional<std::string> save_windfall_preset(Connection& db, const std::string& name,
                                                const WindfallRequest& request) {
  std::string trimmed = trim_blanks(name);
  if (trimmed.empty()) return texts::kNameRequired;
  Received received = amount_received(request);
  if (received.refusal) return received.refusal;
  double amount = received.amount;
  // Without an amount above 0, slices typed as amounts would convert to 0 %.
  if (amount <= 0) return texts::kAmountFirst;
  // The `true` affects just the total moved, which isn't used here. What counts is the percent:
  // 200 of 1000 is stored as 20.
  DistributionFigures figures = distribution_figures(request.rows, amount, true);
  std::vector<WindfallAllocation> allocations;
  // The figures keep the order and length of the rows, so one index serves both. `valid`
  // guarantees the card that is dereferenced and drops shares of 0.
  for (std::size_t i = 0; i < request.rows.size(); ++i)
    if (figures.rows[i].valid)
      allocations.push_back({.account_id = static_cast<double>(*request.rows[i].account_id),
                             .percent = figures.rows[i].percent});
  create_windfall_preset(db, trimmed, allocations);
  return std::nullopt;
}

}  // namespace quor
