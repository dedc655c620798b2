#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// The built-in vocabularies of categories, stores and card purposes, the rules that extend
// them with the user's own names (kept as JSON lists in three settings), and the rules that
// read a description: the suggested category, cash withdrawals and bank fees, and what counts
// as spending. Pure functions of their arguments; the pages reach them through commands, so
// these tables exist once.

// The built-in categories in display order. "Transfer", the category of transfer legs, is not
// one of them.
extern const std::array<std::string_view, 20> CATEGORIES;

struct CategoryKeywords {
  std::string_view category;
  std::span<const std::string_view> phrases;  // lower case, searched in this order
};

// Searched in this order; the first phrase found in a description names its category.
extern const std::array<CategoryKeywords, 17> CATEGORY_KEYWORDS;

extern const std::array<std::string_view, 7> ATM_KEYWORDS;
extern const std::array<std::string_view, 18> FEE_KEYWORDS;
extern const std::array<std::string_view, 45> STORES;

struct AccountPurpose {
  std::string value;
  std::string label;

  bool operator==(const AccountPurpose&) const = default;
};

extern const std::vector<AccountPurpose> ACCOUNT_PURPOSES;

// The settings that hold the user's own names, each a JSON list of text.
inline constexpr std::string_view CUSTOM_CATEGORIES_KEY = "custom_categories";
inline constexpr std::string_view CUSTOM_STORES_KEY = "custom_stores";
inline constexpr std::string_view CUSTOM_PURPOSES_KEY = "custom_account_purposes";

// The text items of the JSON list in `text`, in order, other items dropped; empty when the
// text is missing or empty, is not JSON or is not a list.
std::vector<std::string> parse_string_list(const std::optional<std::string>& text);

// CATEGORIES, then the names of list_a and list_b that are neither empty nor already present
// (exact comparison, no trimming), once each, sorted by character code.
std::vector<std::string> merge_categories(const std::vector<std::string>& list_a,
                                          const std::vector<std::string>& list_b = {});

// STORES, then the names of list_a and list_b, trimmed, that are neither empty nor already
// present, once each, in their given order.
std::vector<std::string> merge_stores(const std::vector<std::string>& list_a,
                                      const std::vector<std::string>& list_b);

// True when `name` is exactly one of STORES or of custom_stores.
bool is_known_store(std::string_view name, const std::vector<std::string>& custom_stores);

// A store the pickers offer.
struct StoreChoice {
  std::string name;
  bool known = false;  // one of the built-in or the user's own stores; else kept only by use
};

// merge_stores(custom_stores, in_use), each with is_known_store's answer: the pickers' whole
// list in one answer.
std::vector<StoreChoice> store_choices(const std::vector<std::string>& custom_stores,
                                       const std::vector<std::string>& in_use);

// ACCOUNT_PURPOSES, then each custom name, trimmed, as its own value and label, unless it is
// empty or its lower case is already a label's lower case.
std::vector<AccountPurpose> merge_purposes(const std::vector<std::string>& custom_purposes);

// The label of the purpose whose value is `value`; the value itself when none has it; nullopt
// for a missing or empty value.
std::optional<std::string> purpose_label(const std::optional<std::string>& value,
                                         const std::vector<std::string>& custom_purposes = {});

struct AtmOrFee {
  bool is_atm = false;
  bool is_fee = false;

  bool operator==(const AtmOrFee&) const = default;
};

// Whether a description names a bank fee or, failing that, a cash withdrawal.
AtmOrFee detect_atm_or_fee(std::string_view description);

// "Bank Fees" for a fee, else "Cash Withdrawal" for a withdrawal, else nullopt.
std::optional<std::string> category_for_atm_fee(bool is_atm, bool is_fee);

// The category a description suggests, or nullopt when it suggests none.
std::optional<std::string> suggest_category(std::string_view description);

// What typing a new entry's description guesses, in one step: the flags the description
// detects, or `flags` as they are once the user has touched them; then the category those flags
// give, else the one the description suggests (nullopt when neither gives one).
struct EntryGuess {
  AtmOrFee flags;
  std::optional<std::string> category;
};
EntryGuess guess_entry(std::string_view description, AtmOrFee flags, bool flags_touched);

// True for an expense that is not a cash withdrawal: bank fees are spending, moving cash from a
// card into the wallet is not, and income and transfers never are.
bool counts_as_spending(std::string_view type, bool is_atm);

// The same rule as a condition on a `transactions` row, for queries that sum spending in SQL.
inline constexpr std::string_view SPENDING_ROWS_SQL = "type = 'expense' AND is_atm = 0";

// The words of the text, each with its first character in upper case and the rest in lower
// case, joined by single blanks.
std::string title_case(std::string_view text);

}  // namespace quor
