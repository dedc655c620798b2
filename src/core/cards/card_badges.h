#pragma once

#include "core/cards/accounts_page_figures.h"
#include "core/ledger/ledger_accounts.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// What a card in the dashboard's strip shows beside its stored values: its purpose's label and
// the credit bar, overdraft and loyalty badges. `now_ms` is the current instant in
// milliseconds since 1970-01-01 UTC.

struct CreditBar {
  double owed = 0;     // the larger of 0 and minus the balance
  double limit = 0;    // the credit limit
  double percent = 0;  // owed per cent of a limit above 0, at most 100; 0 otherwise
  MeterLevel level = MeterLevel::normal;  // amber above 70, the negative colour above 90
};

// Below 0 with an overdraft limit above 0: within it, or past it.
enum class OverdraftState { none, within, exceeded };
std::string_view overdraft_state_name(OverdraftState state);

struct LoyaltyBadge {
  double points = 0;
  std::optional<long long> days_left;  // only when the points expire within 30 days
};

struct CardBadges {
  std::int64_t id = 0;
  std::optional<std::string> purpose_label;
  std::optional<CreditBar> credit_bar;  // when the card has a credit limit
  OverdraftState overdraft = OverdraftState::none;
  std::optional<LoyaltyBadge> loyalty;  // a wallet card with points above 0
};

// Whole days, rounded up and never below 0, from `now_ms` to midnight UTC of `expiry`
// ("YYYY-MM-DD"); nullopt when `expiry` is no date.
std::optional<long long> days_to_points_expiry(const std::string& expiry, std::int64_t now_ms);

CardBadges card_badges(const AccountWithBalance& card,
                       const std::vector<std::string>& custom_purposes, std::int64_t now_ms);

// Every card's badges, in card order, with the stored custom purposes.
std::vector<CardBadges> list_card_badges(Connection& db, std::int64_t now_ms);
// The same for cards whose balances are already read.
std::vector<CardBadges> card_badges_of(Connection& db, const std::vector<AccountWithBalance>& cards,
                                       std::int64_t now_ms);

}  // namespace quor
