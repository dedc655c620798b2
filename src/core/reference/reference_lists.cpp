/*
 * Holds the built-in categories, stores and account purposes, merges them with custom names, and
 * guesses flags and a category from a transaction's description. Descriptions are lower-cased and
 * trimmed, then tested for fees, then for cash withdrawals, and last against the category
 * keywords. guess_entry chains these steps for a new entry, and store_choices builds on
 * merge_stores and is_known_store in the same way. The tables are constant and the functions keep
 * no state between calls.
 */
#include "core/reference/reference_lists.h"

#include "core/command/args.h"
#include "core/command/bounded_json.h"
#include "core/platform/unicode_text.h"

#include <algorithm>
#include <set>

namespace quor {
namespace {

// Phrases in these lists must be lower case, because they are searched for in lower-cased text.
// They also match inside longer words, so "wage" already finds "wages", and a short new phrase
// should be weighed against the words that contain it.
constexpr std::string_view kSalary[] = {"salary", "payroll", "wage", "wages"};
constexpr std::string_view kAllowance[] = {"allowance", "pocket money"};
constexpr std::string_view kRent[] = {"rent", "lease"};
constexpr std::string_view kGroceries[] = {"groceries", "grocery",    "supermarket", "woolworths",
                                           "checkers",  "pick n pay", "spar"};
constexpr std::string_view kFood[] = {"restaurant", "takeout",  "takeaway", "uber eats", "mr d",
                                      "kfc",        "mcdonald", "coffee",   "cafe"};
constexpr std::string_view kTransport[] = {"uber", "bolt",    "taxi", "petrol",   "gas",
                                           "fuel", "parking", "toll", "bus fare", "train"};
constexpr std::string_view kUtilities[] = {
    "electricity", "water bill", "eskom", "prepaid electricity", "internet", "wifi", "fibre"};
constexpr std::string_view kInsurance[] = {"insurance", "premium", "medical aid", "policy"};
constexpr std::string_view kMedical[] = {"doctor",   "pharmacy", "clinic",
                                         "hospital", "dentist",  "medicine"};
constexpr std::string_view kEntertainment[] = {"netflix", "spotify", "showmax", "cinema",
                                               "movie",   "concert", "game"};
constexpr std::string_view kShopping[] = {"amazon", "takealot", "clothing", "clothes", "mall"};
constexpr std::string_view kSubscriptions[] = {"subscription", "membership"};
constexpr std::string_view kEducation[] = {"tuition", "school fee", "school fees", "textbook",
                                           "course"};
constexpr std::string_view kSavings[] = {"savings", "deposit to savings"};
constexpr std::string_view kTax[] = {"tax", "sars", "vat"};
constexpr std::string_view kGifts[] = {"gift", "present", "donation"};
constexpr std::string_view kTravel[] = {"flight", "hotel", "airbnb", "holiday", "vacation"};

// Compares whole names, case included. The size is a template parameter so that the same search
// serves the lists of categories and of stores.
template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// A plain substring search that stops at the first hit; the text must already be normalized.
bool contains_any_phrase(std::string_view text, std::span<const std::string_view> phrases) {
  return std::any_of(phrases.begin(), phrases.end(), [&](std::string_view phrase) {
    return text.find(phrase) != std::string_view::npos;
  });
}

bool names_cash_withdrawal(std::string_view text) {
  return std::any_of(ATM_KEYWORDS.begin(), ATM_KEYWORDS.end(), [&](std::string_view phrase) {
    // The bare abbreviation must stand as a word of its own: as a plain substring it turned
    // "treatment" (and so "Physio treatment") into a cash withdrawal, taking it out of spending.
    if (phrase == "atm") return contains_whole_word(text, phrase);
    return text.find(phrase) != std::string_view::npos;
  });
}

// The description as the keyword rules read it: lower case, trimmed.
std::string normalized(std::string_view description) {
  return trim_blanks(lower_case(description));
}

}  // namespace

// This order is the one merge_categories returns. The count in the type has to follow the list:
// too many names do not compile, too few leave empty names at the end. The same holds for the
// other arrays below.
const std::array<std::string_view, 20> CATEGORIES = {
    "Salary",    "Allowance", "Rent",    "Groceries",     "Food",     "Transport",
    "Utilities", "Insurance", "Medical", "Entertainment", "Shopping", "Subscriptions",
    "Education", "Savings",   "Tax",     "Gifts",         "Travel",   "Cash Withdrawal",
    "Bank Fees", "Other"};

// The order decides, since suggest_category takes the first entry that matches. "taxi to airport"
// contains both "taxi" and "tax" and becomes Transport because that entry stands before Tax; "uber
// eats" likewise needs Food before Transport. Cash Withdrawal and Bank Fees have no entry because
// they come from the flags, and Other is not suggested by keywords.
const std::array<CategoryKeywords, 17> CATEGORY_KEYWORDS = {{
    {"Salary", kSalary},
    {"Allowance", kAllowance},
    {"Rent", kRent},
    {"Groceries", kGroceries},
    {"Food", kFood},
    {"Transport", kTransport},
    {"Utilities", kUtilities},
    {"Insurance", kInsurance},
    {"Medical", kMedical},
    {"Entertainment", kEntertainment},
    {"Shopping", kShopping},
    {"Subscriptions", kSubscriptions},
    {"Education", kEducation},
    {"Savings", kSavings},
    {"Tax", kTax},
    {"Gifts", kGifts},
    {"Travel", kTravel},
}};

// Only the bare "atm" must stand as a separate word; the longer phrases match anywhere in the
// text.
const std::array<std::string_view, 7> ATM_KEYWORDS = {
    "atm",          "cash withdrawal", "cash withdraw", "withdraw cash", "atm withdrawal",
    "atm withdraw", "cash advance"};

// Matched as substrings, so "bank fee" also covers "bank fees". The word "fee" alone is not
// listed, which leaves "school fee" to the Education keywords.
const std::array<std::string_view, 18> FEE_KEYWORDS = {"bank fee",
                                                       "service fee",
                                                       "monthly fee",
                                                       "account fee",
                                                       "transaction fee",
                                                       "atm fee",
                                                       "card fee",
                                                       "admin fee",
                                                       "administration fee",
                                                       "maintenance fee",
                                                       "penalty fee",
                                                       "overdraft fee",
                                                       "insufficient funds",
                                                       "declined fee",
                                                       "foreign transaction fee",
                                                       "fx fee",
                                                       "handling fee",
                                                       "transfer fee"};

// Names are compared whole and with their case, so "Spar" and "Pharmacy at Spar" are two stores
// and "spar" is neither.
const std::array<std::string_view, 45> STORES = {"Checkers",
                                                 "Pick n Pay",
                                                 "Shoprite",
                                                 "Woolworths",
                                                 "Spar",
                                                 "Food Lover's Market",
                                                 "Boxer",
                                                 "Usave",
                                                 "Makro",
                                                 "Game",
                                                 "Builders Warehouse",
                                                 "Cashbuild",
                                                 "Incredible Connection",
                                                 "HiFi Corp",
                                                 "Takealot",
                                                 "Clicks",
                                                 "Dis-Chem",
                                                 "Mr Price",
                                                 "Edgars",
                                                 "Ackermans",
                                                 "Pep",
                                                 "Truworths",
                                                 "Foschini",
                                                 "Cotton On",
                                                 "Engen",
                                                 "Shell",
                                                 "BP",
                                                 "Sasol",
                                                 "Caltex",
                                                 "TotalEnergies",
                                                 "KFC",
                                                 "Nando's",
                                                 "Steers",
                                                 "McDonald's",
                                                 "Debonairs Pizza",
                                                 "Wimpy",
                                                 "Mugg & Bean",
                                                 "Ocean Basket",
                                                 "Spur",
                                                 "Sportsmans Warehouse",
                                                 "Cape Union Mart",
                                                 "Totalsports",
                                                 "Cash Crusaders",
                                                 "PostNet",
                                                 "Pharmacy at Spar"};

// The value identifies a purpose and the label is the text for it: purpose_label turns "tfsa" into
// "TFSA". A custom purpose uses its name for both.
const std::vector<AccountPurpose> ACCOUNT_PURPOSES = {{"emergency", "Emergency Fund"},
                                                      {"everyday", "Everyday Spending"},
                                                      {"savings", "Savings"},
                                                      {"investment", "Investment"},
                                                      {"tfsa", "TFSA"},
                                                      {"debt", "Debt / Payoff"},
                                                      {"wallet", "Wallet"},
                                                      {"loyalty", "Loyalty / Rewards"},
                                                      {"other", "Other"}};

std::vector<std::string> parse_string_list(const std::optional<std::string>& text) {
  std::vector<std::string> items;
  if (!text || text->empty()) return items;
  Json list = parse_bounded_json(*text);
  // JSON of another kind, such as an object, gives an empty list, and elements that are not text
  // are skipped: ["a", 1, null] yields just "a".
  if (!list.is_array()) return items;
  for (const Json& item : list)
    if (item.is_string()) items.push_back(item.get<std::string>());
  return items;
}

std::vector<std::string> merge_categories(const std::vector<std::string>& list_a,
                                          const std::vector<std::string>& list_b) {
  // The set removes names repeated within or across the two lists. Names are taken exactly as
  // given, so "food" is kept as an extra beside the built-in "Food".
  std::set<std::string> extra;
  for (const auto* list : {&list_a, &list_b})
    for (const std::string& name : *list)
      if (!name.empty() && !contains(CATEGORIES, name)) extra.insert(name);
  std::vector<std::string> merged(CATEGORIES.begin(), CATEGORIES.end());
  // A std::set of UTF-8 text is in byte order, which is the order of the code points.
  merged.insert(merged.end(), extra.begin(), extra.end());
  return merged;
}

std::vector<std::string> merge_stores(const std::vector<std::string>& list_a,
                                      const std::vector<std::string>& list_b) {
  // Built-in stores come first, then new names in the order they are met, list_a before list_b;
  // unlike the categories, the extras are not sorted.
  std::vector<std::string> merged(STORES.begin(), STORES.end());
  for (const auto* list : {&list_a, &list_b}) {
    for (const std::string& raw : *list) {
      // Trimming comes before both tests, so a name of blanks is dropped and " Spar " is
      // recognised as the built-in "Spar".
      std::string name = trim_blanks(raw);
      if (!name.empty() && std::find(merged.begin(), merged.end(), name) == merged.end())
        merged.push_back(std::move(name));
    }
  }
  return merged;
}

// The name is compared as given, with no trimming or change of case, against the built-in stores
// first and the custom ones after.
bool is_known_store(std::string_view name, const std::vector<std::string>& custom_stores) {
  return contains(STORES, name) ||
         std::find(custom_stores.begin(), custom_stores.end(), name) != custom_stores.end();
}

// Offers every store once, marking those that are merely in use. A name found only in in_use, and
// not among the built-in or custom stores, gets known = false.
std::vector<StoreChoice> store_choices(const std::vector<std::string>& custom_stores,
                                       const std::vector<std::string>& in_use) {
  std::vector<StoreChoice> choices;
  for (std::string& name : merge_stores(custom_stores, in_use)) {
    // Worked out before the next line moves the name away; after the move its text could no longer
    // be relied on.
    const bool known = is_known_store(name, custom_stores);
    choices.push_back({std::move(name), known});
  }
  return choices;
}

std::vector<AccountPurpose> merge_purposes(const std::vector<std::string>& custom_purposes) {
  std::vector<AccountPurpose> merged = ACCOUNT_PURPOSES;
  // Starts with the built-in labels in lower case, so a custom "savings" is dropped beside
  // "Savings", and of "Holiday" and "holiday" the first one given is kept.
  std::set<std::string> labels;
  for (const AccountPurpose& purpose : merged) labels.insert(lower_case(purpose.label));
  for (const std::string& raw : custom_purposes) {
    std::string name = trim_blanks(raw);
    // insert both tests and records the label: its second member is false when the label was there
    // already. Empty names are turned away before they reach the set.
    if (name.empty() || !labels.insert(lower_case(name)).second) continue;
    merged.push_back({name, name});
  }
  return merged;
}

std::optional<std::string> purpose_label(const std::optional<std::string>& value,
                                         const std::vector<std::string>& custom_purposes) {
  // A missing or empty value means no purpose was chosen, so there is no label either.
  if (!value || value->empty()) return std::nullopt;
  for (const AccountPurpose& purpose : merge_purposes(custom_purposes))
    if (purpose.value == *value) return purpose.label;
  // A value found in neither list serves as its own label, so a purpose since removed from the
  // custom list still has text to show.
  return value;
}

AtmOrFee detect_atm_or_fee(std::string_view description) {
  std::string text = normalized(description);
  if (text.empty()) return {};
  // Fees first: "atm fee" is a fee, not a withdrawal.
  if (contains_any_phrase(text, FEE_KEYWORDS)) return {.is_atm = false, .is_fee = true};
  if (names_cash_withdrawal(text)) return {.is_atm = true, .is_fee = false};
  // The bare words count as a cash withdrawal too, unless the text speaks of a transfer:
  // "withdrawal at branch" sets is_atm, "withdrawal transfer to savings" sets nothing. The phrases
  // tested above are not subject to this exception.
  bool withdraw = contains_whole_word(text, "withdraw") || contains_whole_word(text, "withdrawal");
  if (withdraw && text.find("transfer") == std::string::npos)
    return {.is_atm = true, .is_fee = false};
  return {};
}

std::optional<std::string> category_for_atm_fee(bool is_atm, bool is_fee) {
  // With both flags set the fee wins, in line with detect_atm_or_fee, which tests fees first.
  if (is_fee) return "Bank Fees";
  if (is_atm) return "Cash Withdrawal";
  return std::nullopt;
}

std::optional<std::string> suggest_category(std::string_view description) {
  std::string text = normalized(description);
  if (text.empty()) return std::nullopt;
  // The flags are asked before the keyword table, so "Netflix monthly fee" becomes Bank Fees and
  // not Entertainment. The raw description can be passed because detect_atm_or_fee normalizes it
  // itself.
  AtmOrFee kind = detect_atm_or_fee(description);
  if (auto category = category_for_atm_fee(kind.is_atm, kind.is_fee)) return category;
  for (const CategoryKeywords& entry : CATEGORY_KEYWORDS)
    if (contains_any_phrase(text, entry.phrases)) return std::string(entry.category);
  // No match gives nullopt rather than "Other", which leaves the caller to tell an unknown
  // description from a real suggestion.
  return std::nullopt;
}

EntryGuess guess_entry(std::string_view description, AtmOrFee flags, bool flags_touched) {
  // Flags the user has set are kept as they are; otherwise the passed flags are ignored and the
  // description decides.
  EntryGuess guess{flags_touched ? flags : detect_atm_or_fee(description), std::nullopt};
  guess.category = category_for_atm_fee(guess.flags.is_atm, guess.flags.is_fee);
  // Keywords are asked only when neither flag has already fixed the category.
  if (!guess.category) guess.category = suggest_category(description);
  return guess;
}

bool counts_as_spending(std::string_view type, bool is_atm) {
  // A withdrawal turns account money into cash, so it is left out although its type is expense.
  // Bank fees do count, as only the ATM flag is looked at.
  return type == "expense" && !is_atm;
}

std::string title_case(std::string_view text) {
  std::string result;
  // Splitting drops leading, trailing and repeated blanks, and the words are joined again with
  // single spaces: "  pICK   n  PAY " becomes "Pick N Pay". Text without words gives an empty
  // result.
  for (const std::string& word : split_words(text)) {
    if (!result.empty()) result += ' ';
    result += title_case_word(word);
  }
  return result;
}

}  // namespace quor
