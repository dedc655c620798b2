/*
 * Guesses a category for a transaction text by looking for known phrases in it. The phrase lists
 * are joined into one ordered rule table, and the earliest rule with a match wins, wherever in the
 * text the match stands. On first use the table is turned into an index by first byte; the guess
 * then walks the text once, trying at each word start only the phrases filed under that byte.
 */
#include "core/review/import_category.h"

#include "core/platform/unicode_text.h"
#include "core/review/phrase_match.h"

#include <vector>

namespace quor {
namespace {

// An entry in these lists must not be empty and must begin with a lower-case letter: the index
// files it under its first byte as written, while the text is looked up lower-cased, so a
// capitalised entry would never be tried.
constexpr std::string_view kGroceries[] = {"spar",      "checkers", "pick n pay",   "woolworths",
                                           "shoprite",  "usave",    "fresh market", "food lovers",
                                           "fruit veg", "pnp"};
constexpr std::string_view kFastFood[] = {
    "mcdonald",  "kfc",         "steers",         "nandos",   "debonairs", "roman pizza",
    "pizza hut", "dominos",     "burger king",    "wimpy",    "spur",      "johnnys",
    "galitos",   "hungry lion", "chicken licken", "sea food", "fish aways"};
constexpr std::string_view kEatingOut[] = {
    "uber eats", "mr d", "bowl food", "dosh virtual", "starbucks", "vida", "bootlegger",
    "cafe",      "café", "coffee",    "bakery",       "bakkerij",  "baker"};
// "uber" is safe to list here only because "uber eats" sits in an earlier rule: a text with both
// words is Food, one with "uber" alone is Transport. "amazon prime" and "amazon" rely on the same
// order between Entertainment and Shopping.
constexpr std::string_view kTransport[] = {
    "uber", "bolt", "taxi",  "gautrain", "metrorail",      "myciti", "rea vaya", "petrol",
    "fuel", "bp",   "shell", "engen",    "total energies", "sasol",  "garage"};
constexpr std::string_view kEntertainment[] = {
    "dstv",        "netflix",         "showmax", "disney", "amazon prime", "spotify",
    "apple music", "youtube premium", "cinema",  "movie",  "nu metro"};
constexpr std::string_view kCommunication[] = {"vodacom", "mtn",         "cell c",  "telkom",
                                               "rain",    "data bundle", "airtime", "recharge"};
constexpr std::string_view kShopping[] = {"takealot",     "amazon",
                                          "mr price",     "pick n pay",
                                          "clothing",     "edgars",
                                          "jet",          "cotton on",
                                          "zara",         "h m",
                                          "game",         "makro",
                                          "price check",  "incredible connection",
                                          "computer man", "dionweder",
                                          "hifi"};
constexpr std::string_view kMedical[] = {"clicks",    "dis-chem", "medpharm",         "pharmacy",
                                         "medicross", "medicare", "discovery health", "hospital",
                                         "clinic",    "doctor",   "dentist"};
constexpr std::string_view kUtilities[] = {
    "eskom",         "city power",           "city of cape",        "coct",
    "municipality",  "water and sanitation", "prepaid electricity", "prepaid water",
    "prepaid mobile"};
// In "vas#" the "#" is not literal text: entry_at recognises this exact entry and asks for a run
// of digits instead. Another entry with "#" would get no such treatment.
constexpr std::string_view kAirtime[] = {"airtel", "recharge", "prepaid mobile", "vas#"};
constexpr std::string_view kRent[] = {"rent", "bond",           "mortgage",
                                      "levy", "body corporate", "maintenance"};
constexpr std::string_view kSubscriptions[] = {
    "subscription",    "monthly fee", "monthly charge",   "monthly management",
    "monthly service", "debit order", "insurance premium"};
constexpr std::string_view kBankFees[] = {"bank fee",  "service fee",     "monthly fee",
                                          "admin fee", "transaction fee", "atm fee",
                                          "card fee",  "facility fee"};
constexpr std::string_view kSalary[] = {"salary", "wages", "payroll",
                                        "income", "bonus", "commission"};
constexpr std::string_view kTransfers[] = {"transfer from", "transfer to", "transfer between",
                                           "ib transfer",   "eft",         "instant payment",
                                           "pay shallow"};
constexpr std::string_view kInsurance[] = {
    "insure", "sanlam", "outsurance", "momentum", "discovery insure", "old mutual", "liberty"};

// "vas" and its digits, as airtime vouchers name themselves ("VAS123").
bool vas_code_at(std::string_view text, std::size_t at) {
  // For "vas123" the phrase ends at 3, the digits carry `end` to 6, and the word must end there. A
  // bare "vas" is refused because at least one digit has to follow; the length is tested before
  // text[end] is read.
  std::size_t end = match_phrase(text, at, "vas");
  if (end == std::string_view::npos || end >= text.size() || !is_ascii_digit(text[end]))
    return false;
  while (end < text.size() && is_ascii_digit(text[end])) ++end;
  return word_ends_at(text, end);
}

// Tests only the end of the word. The caller has to make sure that `at` is the start of one, or an
// entry could match in the middle of a longer word.
bool entry_at(std::string_view text, std::size_t at, std::string_view entry) {
  if (entry == "vas#") return vas_code_at(text, at);
  std::size_t end = match_phrase(text, at, entry);
  return end != std::string_view::npos && word_ends_at(text, end);
}

// `rule` is a position in IMPORT_CATEGORY_RULES and doubles as the priority, lower being stronger.
// `entry` is a view of a string literal, so copying it around is cheap and it never dangles.
struct IndexedEntry {
  std::size_t rule;
  std::string_view entry;
};

}  // namespace

// The order is part of the behaviour: moving a rule changes the answer for texts that match
// several. A category may appear twice, as Food and Utilities do, and each appearance ranks on its
// own. The array size is written out, so adding a rule means raising it too; a size set too high
// would leave trailing rules with no category.
const std::array<ImportCategoryRule, 16> IMPORT_CATEGORY_RULES = {{
    {"Groceries", kGroceries},
    {"Food", kFastFood},
    {"Food", kEatingOut},
    {"Transport", kTransport},
    {"Entertainment", kEntertainment},
    {"Communication", kCommunication},
    {"Shopping", kShopping},
    {"Medical", kMedical},
    {"Utilities", kUtilities},
    {"Utilities", kAirtime},
    {"Rent", kRent},
    {"Subscriptions", kSubscriptions},
    {"Bank Fees", kBankFees},
    {"Salary", kSalary},
    {"Other", kTransfers},
    {"Insurance", kInsurance},
}};

namespace {

// The entries by their first byte, so that each word of a text is tried only against the
// entries that can start there: one pass over the text instead of one per entry.
const std::array<std::vector<IndexedEntry>, 256>& entries_by_first_byte() {
  // Built on the first call and only read afterwards; initialisation of a local static is
  // thread-safe.
  static const auto index = [] {
    std::array<std::vector<IndexedEntry>, 256> by_byte;
    // Going rule by rule leaves each byte's entries in priority order. The cast to unsigned char
    // keeps bytes above 127 from turning into negative indexes.
    for (std::size_t rule = 0; rule < IMPORT_CATEGORY_RULES.size(); ++rule)
      for (std::string_view entry : IMPORT_CATEGORY_RULES[rule].entries)
        by_byte[static_cast<unsigned char>(entry[0])].push_back({rule, entry});
    return by_byte;
  }();
  return index;
}

}  // namespace

std::string guess_import_category(std::string_view text) {
  // Lower-cased first so that "CAFÉ" meets "café"; the entries' ASCII letters match any case.
  const std::string lowered = lower_case(text);
  const auto& index = entries_by_first_byte();
  // One past the last rule means "nothing found yet" and is also a bound that any real rule beats.
  std::size_t first_rule = IMPORT_CATEGORY_RULES.size();
  // Stops as soon as rule 0 has matched, since nothing can rank before it.
  for (std::size_t at = 0; at < lowered.size() && first_rule > 0; ++at) {
    if (!word_starts_at(lowered, at)) continue;
    // The cheap rank comparison comes first, so phrases that could not improve the result are not
    // matched at all. In "shell spar", "shell" sets rule 3 at position 0, then "spar" at position
    // 6 lowers it to 0 and the answer is Groceries.
    for (const IndexedEntry& candidate : index[static_cast<unsigned char>(lowered[at])])
      if (candidate.rule < first_rule && entry_at(lowered, at, candidate.entry))
        first_rule = candidate.rule;
  }
  // "Other" is also the category of the transfers rule, so a caller cannot tell a recognised
  // transfer from a text without a match. Empty text ends here too.
  if (first_rule == IMPORT_CATEGORY_RULES.size()) return "Other";
  return std::string(IMPORT_CATEGORY_RULES[first_rule].category);
}

}  // namespace quor
