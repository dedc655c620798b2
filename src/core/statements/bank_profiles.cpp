#include "core/statements/bank_profiles.h"

#include "core/platform/unicode_text.h"
#include "core/review/import_texts.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quor {
namespace {

using Fragments = std::span<const std::string_view>;

constexpr std::string_view kDateWithValueDate[] = {"date", "value date", "valuedate", "post date",
                                                   "transaction date"};
// Capitec exports a "Posting Date" before its "Transaction Date": the day of the purchase goes
// first.
constexpr std::string_view kCapitecDate[] = {"transaction date", "date", "value date"};
constexpr std::string_view kAbsaDate[] = {"date", "value date", "transaction date", "post date"};
constexpr std::string_view kNedbankDate[] = {"date", "value date", "valuedate", "transaction date"};
constexpr std::string_view kPlainDate[] = {"date", "value date", "transaction date"};

constexpr std::string_view kLongDescription[] = {"description", "narrative",
                                                 "transaction description", "details"};
constexpr std::string_view kShortDescription[] = {"description", "narrative", "details"};

// Every bank's list ends with the pairs that exports and spreadsheets head their columns with
// ("Money In" and "Money Out" of Capitec, Discovery Bank and TymeBank, "Paid In" and "Paid
// Out"), so a statement reads whichever bank it was chosen as.
constexpr std::string_view kDebitFirst[] = {"debit",       "debits",    "withdrawal",
                                            "withdrawals", "money out", "paid out"};
constexpr std::string_view kCreditFirst[] = {"credit",   "credits",  "deposit",
                                             "deposits", "money in", "paid in"};
constexpr std::string_view kCapitecDebit[] = {"withdrawal", "withdrawals", "debit",
                                              "debits",     "money out",   "paid out"};
constexpr std::string_view kCapitecCredit[] = {"deposit", "deposits", "credit",
                                               "credits", "money in", "paid in"};
// Bank charges in a column of their own beside the amounts ("Fee" in Capitec's export).
constexpr std::string_view kFee[] = {"fee"};

constexpr std::string_view kStandardBankDates[] = {"YYYY/MM/DD", "YYYY-MM-DD",  "DD/MM/YYYY",
                                                   "DD/MM/YY",   "DD MMM YYYY", "DD MMMM YYYY"};
constexpr std::string_view kFnbDates[] = {"DD/MM/YYYY", "YYYY-MM-DD", "DD/MM/YY", "YYYY/MM/DD"};
constexpr std::string_view kCapitecDates[] = {"DD/MM/YYYY", "YYYY-MM-DD", "YYYY/MM/DD"};
constexpr std::string_view kAbsaDates[] = {"YYYY/MM/DD", "YYYY-MM-DD", "DD/MM/YYYY", "DD/MM/YY"};
constexpr std::string_view kNedbankDates[] = {"DD/MM/YYYY", "YYYY-MM-DD", "YYYY/MM/DD", "DD/MM/YY"};
constexpr std::string_view kInvestecDates[] = {"DD/MM/YYYY", "YYYY-MM-DD", "YYYY/MM/DD",
                                               "DD MMM YYYY"};

// Every profile looks for the amount here when it does not find both debit and credit columns.
// "Value" heads the amount of some exports; "Value Date" is a date, not an amount.
constexpr std::string_view kAmountFallback[] = {"amount", "transaction amount", "sum", "total",
                                                "value"};
// A column of balances ("Balance", "Running Total", "Available Balance") is never an amount,
// nor is a date column.
constexpr std::string_view kNotAmounts[] = {"balance", "running", "date"};
// The day the bank booked a row ("Posting Date", "Post Date") gives way to the day of the
// purchase when the statement has both (Capitec's export).
constexpr std::string_view kBookingDates[] = {"post"};

struct GenericField {
  int CsvColumnMapping::*field;
  std::span<const std::string_view> fragments;
  std::span<const std::string_view> rivals = {};
};

constexpr std::string_view kGenericDate[] = {"date",      "transactiondate", "postdate",
                                             "valuedate", "transdate",       "bookingdate"};
constexpr std::string_view kGenericDescription[] = {
    "description", "narrative", "memo", "details", "payee", "reference", "transdesc"};
constexpr std::string_view kGenericAmount[] = {"amount", "transactionamount", "debit",
                                               "credit", "debitamount",       "creditamount"};
constexpr std::string_view kGenericCategory[] = {"category", "type", "transactiontype"};
constexpr std::string_view kGenericType[] = {"transactiontype", "type"};
constexpr std::string_view kGenericAmountFallback[] = {"amount", "sum", "total", "value"};

bool contains_any(std::string_view text, Fragments fragments) {
  return std::any_of(fragments.begin(), fragments.end(), [&](std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
  });
}

// The header's lower-case letters a to z, everything else dropped.
std::string letters_only(const std::string& header) {
  std::string letters;
  for (char c : lower_case(header))
    if (c >= 'a' && c <= 'z') letters += c;
  return letters;
}

int first_header_with(const std::vector<std::string>& reduced, Fragments fragments,
                      Fragments rivals = {}) {
  for (std::size_t i = 0; i < reduced.size(); ++i)
    if (contains_any(reduced[i], fragments) && !contains_any(reduced[i], rivals))
      return static_cast<int>(i);
  return -1;
}

using Lowered = std::vector<std::string>;

// The headers lower-cased and trimmed, as find_column compares them.
Lowered lowered_headers(const std::vector<std::string>& headers) {
  Lowered lowered;
  lowered.reserve(headers.size());
  for (const std::string& header : headers) lowered.push_back(lower_case(trim_blanks(header)));
  return lowered;
}

int find_lowered(const Lowered& lowered, Fragments candidates, Fragments rivals = {},
                 Fragments more_rivals = {}) {
  for (std::string_view candidate : candidates) {
    for (std::size_t i = 0; i < lowered.size(); ++i) {
      if (lowered[i].find(candidate) == std::string::npos) continue;
      if (contains_any(lowered[i], rivals) || contains_any(lowered[i], more_rivals)) continue;
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The date column, a booking date only when the statement has no other.
int find_date(const Lowered& headers, Fragments dates) {
  const int purchase = find_lowered(headers, dates, kBookingDates);
  return purchase >= 0 ? purchase : find_lowered(headers, dates);
}

struct ProfileColumns {
  CsvColumnMapping mapping;
  bool found_amount = false;
};

ProfileColumns profile_columns(const Lowered& headers, const BankProfile& p) {
  CsvColumnMapping m;
  m.date = find_date(headers, p.date);
  m.description = find_lowered(headers, p.description);
  m.fee = find_lowered(headers, kFee, kNotAmounts);
  const int debit = find_lowered(headers, p.debit, p.credit, kNotAmounts);
  const int credit = find_lowered(headers, p.credit, p.debit, kNotAmounts);
  if (debit >= 0 && credit >= 0) {
    m.debit = debit;
    m.credit = credit;
    m.is_dual_column = true;
    return {m, true};
  }
  m.amount = find_lowered(headers, kAmountFallback, kNotAmounts);
  return {m, m.amount >= 0};
}

}  // namespace

const std::array<BankProfile, 7> BANK_PROFILES = {{
    {"standard-bank", "Standard Bank",
     "Standard Bank statements may require your ID number to download", kDateWithValueDate,
     kLongDescription, kDebitFirst, kCreditFirst, kStandardBankDates},
    {"fnb", "FNB", "FNB statements may require your ID number to download", kDateWithValueDate,
     kLongDescription, kDebitFirst, kCreditFirst, kFnbDates},
    {"capitec", "Capitec", std::nullopt, kCapitecDate, kShortDescription, kCapitecDebit,
     kCapitecCredit, kCapitecDates},
    {"absa", "ABSA", std::nullopt, kAbsaDate, kLongDescription, kDebitFirst, kCreditFirst,
     kAbsaDates},
    {"nedbank", "Nedbank", std::nullopt, kNedbankDate, kLongDescription, kDebitFirst, kCreditFirst,
     kNedbankDates},
    {"discovery", "Discovery Bank", std::nullopt, kPlainDate, kShortDescription, kDebitFirst,
     kCreditFirst, kCapitecDates},
    {"investec", "Investec", std::nullopt, kPlainDate, kShortDescription, kDebitFirst, kCreditFirst,
     kInvestecDates},
}};

const BankProfile* require_bank_profile(std::string_view id) {
  if (id == GENERIC_BANK_ID) return nullptr;
  for (const BankProfile& profile : BANK_PROFILES)
    if (profile.id == id) return &profile;
  throw std::invalid_argument(import_texts::unknown_bank(id));
}

int find_column(const std::vector<std::string>& headers, Fragments candidates, Fragments rivals) {
  return find_lowered(lowered_headers(headers), candidates, rivals);
}

CsvColumnMapping map_columns_for_profile(const std::vector<std::string>& headers,
                                         const BankProfile& profile) {
  return profile_columns(lowered_headers(headers), profile).mapping;
}

std::optional<ProfileMatch> detect_bank_profile(const std::vector<std::string>& headers) {
  const Lowered lowered = lowered_headers(headers);
  std::optional<ProfileMatch> best;
  for (const BankProfile& profile : BANK_PROFILES) {
    ProfileColumns columns = profile_columns(lowered, profile);
    const int score = (columns.mapping.date >= 0 ? 2 : 0) +
                      (columns.mapping.description >= 0 ? 2 : 0) + (columns.found_amount ? 2 : 0);
    if (score >= 4 && (!best || score > best->score)) best = ProfileMatch{&profile, score};
  }
  return best;
}

CsvColumnMapping guess_columns_generic(const std::vector<std::string>& headers) {
  std::vector<std::string> reduced;
  reduced.reserve(headers.size());
  for (const std::string& header : headers) reduced.push_back(letters_only(header));
  const GenericField fields[] = {{&CsvColumnMapping::date, kGenericDate},
                                 {&CsvColumnMapping::description, kGenericDescription},
                                 {&CsvColumnMapping::amount, kGenericAmount, kNotAmounts},
                                 {&CsvColumnMapping::category, kGenericCategory},
                                 {&CsvColumnMapping::type, kGenericType}};
  CsvColumnMapping mapping;
  for (const GenericField& field : fields)
    mapping.*field.field = first_header_with(reduced, field.fragments, field.rivals);
  if (mapping.amount < 0)
    mapping.amount = first_header_with(reduced, kGenericAmountFallback, kNotAmounts);
  return mapping;
}

StatementMapping map_statement_columns(const std::vector<std::string>& headers,
                                       const BankProfile* chosen) {
  if (chosen != nullptr) return {chosen, map_columns_for_profile(headers, *chosen)};
  const CsvColumnMapping guessed = guess_columns_generic(headers);
  std::optional<ProfileMatch> match = detect_bank_profile(headers);
  if (!match) return {nullptr, guessed};
  // A profile qualifies with two of its three columns; the guess may know the third ("Memo").
  CsvColumnMapping detected = map_columns_for_profile(headers, *match->profile);
  if (detected.date < 0) detected.date = guessed.date;
  if (detected.description < 0) detected.description = guessed.description;
  if (detected.amount < 0 && !detected.is_dual_column) detected.amount = guessed.amount;
  return {nullptr, detected};
}

}  // namespace quor
