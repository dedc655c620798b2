/*
 * Reads allocation splits as typed, checks them and stores the preset in one transaction.
 * edited_split_value gives the lenient reading, where unusable text is worth 0, and it decides
 * which splits count and what is stored. check_preset also looks at the stricter row_value, so
 * that bad amounts are refused before the lenient reading can hide them. stored_splits relies on
 * those checks having passed.
 */
#include "core/distribution/allocation_preset_editor.h"

#include "core/distribution/distribution_texts.h"
#include "core/distribution/presets.h"
#include "core/ledger/ledger_accounts.h"
#include "core/money/money_format.h"
#include "core/money/money_text.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace quor {
namespace texts = distribution_texts;
namespace {

// parseInt(text, 10): blanks, an optional sign and the digits that follow; 0 when none.
double leading_whole_number(const std::string& raw) {
  std::string text = trim_blanks(raw);
  std::size_t at = 0;
  double sign = 1;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) sign = text[at++] == '-' ? -1 : 1;
  double value = 0;
  bool digits = false;
  // Reading stops at the first character that is no digit, so "12.5" gives 12. The value is a
  // double, so a long run of digits loses precision instead of overflowing an integer.
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = value * 10 + (text[at] - '0');
    digits = true;
  }
  // A sign with no digit after it, such as "-", gives 0.
  return digits ? sign * value : 0;
}

bool worth_something(const DistributionRow& split) {
  return edited_split_value(split) > 0;
}

bool has_worth(const std::vector<DistributionRow>& splits, ShareMode mode) {
  return std::any_of(splits.begin(), splits.end(), [&](const DistributionRow& split) {
    return split.mode == mode && worth_something(split);
  });
}

// A split with no account id counts as removed too, since an empty optional equals no card's id.
bool on_removed_card(const DistributionRow& split, const std::vector<Account>& cards) {
  return std::none_of(cards.begin(), cards.end(),
                      [&](const Account& card) { return split.account_id == card.id; });
}

std::optional<std::string> check_preset(const std::string& name,
                                        const std::vector<DistributionRow>& splits,
                                        const std::vector<Account>& cards) {
  if (name.empty()) return texts::kNameRequired;
  // An infinite amount has to be caught here: it would pass the test for negatives, and
  // edited_split_value reads it as 0, so the split would be left out of the stored preset.
  for (const DistributionRow& split : splits)
    if (split.mode == ShareMode::amount && std::isinf(row_value(split)))
      return std::string(kAmountTooLarge);
  // A minus typed, or a fixed amount that is no number, is refused rather than left out as a
  // split worth nothing.
  for (const DistributionRow& split : splits) {
    const double value =
        split.mode == ShareMode::percent ? edited_split_value(split) : row_value(split);
    // Written as a negated comparison so that NaN is refused along with negatives; `value < 0`
    // would let NaN through.
    if (!(value >= 0)) return texts::kNegativeSplit;
  }
  bool percents = has_worth(splits, ShareMode::percent);
  bool fixed = has_worth(splits, ShareMode::amount);
  if (!percents && !fixed) return texts::kNoSplit;
  for (const DistributionRow& split : splits)
    if (on_removed_card(split, cards)) return texts::kRemovedCard;
  double total = edited_percent_total(splits);
  std::string sum = format_number(total, 0, 2);
  // Percent splits are whole numbers, so comparing the sum with 100 exactly is sound. Without a
  // fixed split 40 and 50 are refused at 90; next to a fixed split the same 90 passes, and only a
  // sum above 100 is refused.
  if (percents && !fixed && total != 100)
    return "Percentage splits must total 100% (currently " + sum + "%)";
  if (percents && fixed && total > 100)
    return "Percentage splits total " + sum + "% \u2014 cannot exceed 100%";
  return std::nullopt;
}

std::vector<AllocationSplit> stored_splits(const std::vector<DistributionRow>& splits) {
  std::vector<AllocationSplit> stored;
  for (const DistributionRow& split : splits) {
    if (!worth_something(split)) continue;
    AllocationSplit kept;
    // On the save path the fallback 0 isn't reached, because a split without an account has
    // already been refused as being on a removed card.
    kept.account_id = static_cast<double>(split.account_id.value_or(0));
    if (split.mode == ShareMode::percent)
      kept.percent = edited_split_value(split);
    else
      kept.amount = edited_split_value(split);
    stored.push_back(kept);
  }
  return stored;
}

}  // namespace

double edited_split_value(const DistributionRow& split) {
  if (split.mode == ShareMode::percent) return leading_whole_number(split.value);
  double value = row_value(split);
  // Infinity and NaN both become 0 here, which is why check_preset asks row_value about fixed
  // amounts.
  return std::isfinite(value) ? value : 0;
}

double edited_percent_total(const std::vector<DistributionRow>& splits) {
  double total = 0;
  for (const DistributionRow& split : splits)
    if (split.mode == ShareMode::percent && worth_something(split))
      total += edited_split_value(split);
  return total;
}

PresetSave save_allocation_preset(Connection& db, const std::optional<ShownRecord>& shown,
                                  const std::string& name,
                                  const std::vector<DistributionRow>& splits) {
  std::string trimmed = trim_blanks(name);
  // The check of the shown version, the card list and the write share one transaction, so the
  // preset is stored against the same state it was tested on.
  return with_transaction(db, [&] {
    if (shown) require_shown(db, records::allocation_preset, *shown);
    PresetSave save{.check_message = check_preset(trimmed, splits, list_accounts(db)),
                    .created = !shown.has_value()};
    // Returning here leaves the transaction with nothing written; the caller learns of it through
    // check_message, not an exception.
    if (save.check_message) return save;
    if (shown)
      update_allocation_preset(db, *shown, trimmed, stored_splits(splits));
    else
      create_allocation_preset(db, trimmed, stored_splits(splits));
    return save;
  });
}

}  // namespace quor
