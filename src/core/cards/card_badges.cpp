/*
 * Works out the badges of a card from its stored values, its balance and the current instant.
 * card_badges puts one card together from the helpers for credit, overdraft and loyalty, which
 * read no database. The two list functions add the reading: one fetches the cards with their
 * balances and hands them to the other, which fetches the custom purposes.
 */
#include "core/cards/card_badges.h"

#include "core/platform/civil_date.h"
#include "core/reference/reference_lists.h"
#include "core/store/settings.h"

#include <algorithm>

namespace quor {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr long long kExpiryWarningDays = 30;

// The card must have a credit limit, since it is dereferenced untested; card_badges makes sure of
// that before the call.
CreditBar credit_bar(const AccountWithBalance& card) {
  const CardFigures figures = card_figures(card, 0);
  // The percentage is capped for drawing, so 1500 owed on a limit of 1000 gives 100. The level is
  // taken over from the figures as it is.
  return {.owed = figures.owed,
          .limit = *card.credit_limit,
          .percent = std::min(100.0, figures.credit_utilisation),
          .level = figures.credit_level};
}

OverdraftState overdraft_state(const AccountWithBalance& card) {
  const double limit = card.overdraft_limit.value_or(0);
  // A missing limit counts as 0, and a limit of 0 gives no badge even when the balance is
  // negative. A balance of exactly minus the limit is still within it.
  if (card.balance >= 0 || limit <= 0) return OverdraftState::none;
  return -card.balance > limit ? OverdraftState::exceeded : OverdraftState::within;
}

std::optional<LoyaltyBadge> loyalty_badge(const AccountWithBalance& card, std::int64_t now_ms) {
  if (card.type != "wallet" || !(card.loyalty_points > 0)) return std::nullopt;
  LoyaltyBadge badge{.points = card.loyalty_points, .days_left = std::nullopt};
  if (card.points_expiry) {
    std::optional<long long> days = days_to_points_expiry(*card.points_expiry, now_ms);
    // A date too far off, or a text that is no date, leaves days_left empty but keeps the badge
    // with its points. A past date gives 0 and is therefore shown.
    if (days && *days <= kExpiryWarningDays) badge.days_left = days;
  }
  return badge;
}

}  // namespace

std::string_view overdraft_state_name(OverdraftState state) {
  switch (state) {
    case OverdraftState::within:
      return "within";
    case OverdraftState::exceeded:
      return "exceeded";
    case OverdraftState::none:
      break;
  }
  return "none";
}

std::optional<long long> days_to_points_expiry(const std::string& expiry, std::int64_t now_ms) {
  std::optional<CivilDate> date = parse_civil_date(expiry);
  if (!date) return std::nullopt;
  // From 28 August 09:00 to an expiry of 29 August, 54'000'000 ms remain; adding 86'399'999 and
  // dividing by 86'400'000 gives 1. An expiry of 28 August itself is already negative and gives 0.
  const std::int64_t remaining = day_number(*date) * kDayMs - now_ms;
  // Rounded up: a part of a day left counts as a day.
  const long long days = remaining > 0 ? (remaining + kDayMs - 1) / kDayMs : 0;
  return days;
}

CardBadges card_badges(const AccountWithBalance& card,
                       const std::vector<std::string>& custom_purposes, std::int64_t now_ms) {
  CardBadges badges;
  badges.id = card.id;
  badges.purpose_label = purpose_label(card.purpose, custom_purposes);
  if (card.credit_limit) badges.credit_bar = credit_bar(card);
  badges.overdraft = overdraft_state(card);
  badges.loyalty = loyalty_badge(card, now_ms);
  return badges;
}

std::vector<CardBadges> card_badges_of(Connection& db, const std::vector<AccountWithBalance>& cards,
                                       std::int64_t now_ms) {
  // Read once before the loop, so the cards share one list and the setting is not fetched again
  // for each of them.
  const std::vector<std::string> custom = parse_string_list(get_setting(db, CUSTOM_PURPOSES_KEY));
  std::vector<CardBadges> all;
  for (const AccountWithBalance& card : cards) all.push_back(card_badges(card, custom, now_ms));
  return all;
}

std::vector<CardBadges> list_card_badges(Connection& db, std::int64_t now_ms) {
  return card_badges_of(db, list_accounts_with_balances(db), now_ms);
}

}  // namespace quor
