// The credit profile the user's own cards suggest.
#include "core/duty_credit/credit_score.h"

#include "core/ledger/ledger_accounts.h"
#include "core/platform/unicode_text.h"
#include "core/sqlite/query.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace quor::tools {
namespace {

bool is_credit_card(const AccountWithBalance& card) {
  return card.type == "credit" || card.credit_limit.value_or(0) > 0;
}

// What is owed over the limits, in whole per cent (halves up, at most 100); "50" when no card
// has a limit. A card in credit owes nothing.
std::string utilization(const std::vector<const AccountWithBalance*>& cards) {
  double limits = 0;
  double owed = 0;
  for (const AccountWithBalance* card : cards) {
    limits += card->credit_limit.value_or(0);
    owed += std::max(0.0, -card->balance);
  }
  if (!(limits > 0)) return "50";
  double percent = std::min(100.0, std::floor(owed / limits * 100 + 0.5));
  return std::to_string(static_cast<int>(percent));
}

// Expenses on credit cards since `cutoff` that name a late payment or a penalty. The words are
// matched whole, as the withdrawal rule does, so "Chocolate" is no late fee; LIKE only narrows
// the rows read.
int late_payments(Connection& db, const CivilDate& cutoff) {
  int late = 0;
  for_each_row(
      db,
      "SELECT t.description FROM transactions t JOIN accounts a ON a.id = t.account_id"
      " WHERE t.type = 'expense' AND t.date >= ?"
      " AND (a.type = 'credit' OR a.credit_limit > 0)"
      " AND (t.description LIKE '%late%' OR t.description LIKE '%penalty%')",
      {format_civil_date(cutoff)}, [&](const Statement& row) {
        std::string description = lower_case(row.column_text(0));
        if (contains_whole_word(description, "late") || contains_whole_word(description, "penalty"))
          ++late;
      });
  return late;
}

std::string payment_history(int late) {
  if (late == 0) return "on-time";
  if (late <= 2) return "mostly-on-time";
  if (late <= 5) return "sometimes-late";
  return "often-late";
}

// A type as the mix reads it: lower case, blanks and underscores as hyphens ("Home Loan" and
// "home_loan" are "home-loan").
std::string mix_type(const std::string& type) {
  std::string spaced = type;
  std::replace(spaced.begin(), spaced.end(), '_', ' ');
  std::string joined;
  for (const std::string& word : split_words(lower_case(spaced)))
    joined += (joined.empty() ? "" : "-") + word;
  return joined;
}

std::string_view credit_kind(const std::string& type) {
  std::string t = mix_type(type);
  if (t == "credit") return "card";
  if (t == "personal-loan" || t == "loan") return "loan";
  if (t == "home-loan" || t == "mortgage") return "home loan";
  if (t == "vehicle-finance") return "vehicle";
  if (t == "store-account") return "store";
  return {};
}

// "3+" from three kinds on; never "0", which no choice of the form holds.
std::string credit_mix(const std::vector<AccountWithBalance>& cards) {
  std::set<std::string_view> kinds;
  for (const AccountWithBalance& card : cards)
    if (std::string_view kind = credit_kind(card.type); !kind.empty()) kinds.insert(kind);
  if (kinds.size() >= 3) return "3+";
  return std::to_string(std::max<std::size_t>(kinds.size(), 1));
}

}  // namespace

CivilDate six_months_before(const CivilDate& today) {
  CivilDate back{today.year, today.month - 6, today.day};
  if (back.month < 1) {
    back.month += 12;
    back.year -= 1;
  }
  back.day = std::min(back.day, days_in_month(back.year, back.month));
  return back;
}

CreditAutofill credit_autofill(Connection& db, const CivilDate& today) {
  std::vector<AccountWithBalance> cards = list_accounts_with_balances(db);
  std::vector<const AccountWithBalance*> credit;
  for (const AccountWithBalance& card : cards)
    if (is_credit_card(card)) credit.push_back(&card);
  if (credit.empty()) return {std::string(kNoCreditCards), std::nullopt};
  CreditProfileFill fill{payment_history(late_payments(db, six_months_before(today))),
                         utilization(credit), credit_mix(cards)};
  std::string count = std::to_string(credit.size());
  std::string message = credit.size() == 1 ? "Auto-filled from " + count + " credit card account."
                                           : "Auto-filled from " + count + " credit card accounts.";
  return {std::move(message), std::move(fill)};
}

}  // namespace quor::tools
