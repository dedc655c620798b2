#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// How each bank's statement names its columns and writes its dates. Header fragments are lower
// case and listed in order of preference.
struct BankProfile {
  std::string_view id;
  std::string_view name;
  std::optional<std::string_view> hint;  // shown under the bank choice
  std::span<const std::string_view> date;
  std::span<const std::string_view> description;
  std::span<const std::string_view> debit;
  std::span<const std::string_view> credit;
  std::span<const std::string_view> date_formats;
};

extern const std::array<BankProfile, 7> BANK_PROFILES;

// The bank id that stands for no bank: the columns are detected or guessed.
inline constexpr std::string_view GENERIC_BANK_ID = "other";

// The profile with that id; nullptr for GENERIC_BANK_ID. Throws import_texts::unknown_bank
// (std::invalid_argument) for any other id.
const BankProfile* require_bank_profile(std::string_view id);

// Which column holds what: indexes into the headers, -1 for none. A dual-column mapping takes
// each row's value from its debit and credit columns instead of one amount column.
struct CsvColumnMapping {
  int date = -1;
  int description = -1;
  int amount = -1;
  int debit = -1;
  int credit = -1;
  int category = -1;
  int type = -1;
  int fee = -1;  // bank charges of the row, each becoming an expense row of its own
  bool is_dual_column = false;

  bool operator==(const CsvColumnMapping&) const = default;
};

// Compared with the headers lower-cased and trimmed: for each candidate in order, the first
// header (left to right) that contains it wins; -1 when none is found. A header that contains
// one of `rivals` is passed over.
int find_column(const std::vector<std::string>& headers,
                std::span<const std::string_view> candidates,
                std::span<const std::string_view> rivals = {});

// The profile's columns. The date by its list, passing over a booking date ("Posting Date")
// when another header fits. Debit and credit columns (a header that holds both a debit and a
// credit fragment, as "Debit/Credit", is neither; every profile knows "Money In" and "Money
// Out", "Paid In" and "Paid Out") make a dual-column mapping; otherwise the amount is the first
// header holding "amount", "transaction amount", "sum", "total" or "value", or -1. A header of
// balances ("Balance", "Running Total") or dates ("Value Date") is never a money column. A
// "Fee" column, in either kind of mapping, holds bank charges beside the amounts.
CsvColumnMapping map_columns_for_profile(const std::vector<std::string>& headers,
                                         const BankProfile& profile);

struct ProfileMatch {
  const BankProfile* profile = nullptr;
  int score = 0;
};

// The profile whose columns the headers fit best: 2 points each for a date column, a
// description column, and debit and credit columns or else an amount column; at least 4
// qualify, and a tie keeps the earlier profile.
std::optional<ProfileMatch> detect_bank_profile(const std::vector<std::string>& headers);

// The guess without a profile, from headers reduced to their letters a to z: date,
// description, amount, category and type by fragments; one header may serve several fields,
// but a header of balances or dates is never the amount.
CsvColumnMapping guess_columns_generic(const std::vector<std::string>& headers);

// What the statement's bank choice makes of its headers: the chosen profile's mapping; for
// Generic (nullptr) a detected profile's mapping (the profile is not named: any statement that
// qualifies fits the first profile, so naming it would mislead), its date, description or
// amount taken from the generic guess where it found none; or else the generic guess.
struct StatementMapping {
  const BankProfile* profile = nullptr;  // the bank the statement is read as, when named
  CsvColumnMapping mapping;
};
StatementMapping map_statement_columns(const std::vector<std::string>& headers,
                                       const BankProfile* chosen);

}  // namespace quor
