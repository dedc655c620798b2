/*
 * Builds the cards overview and the single-card detail from one listing of all cards, adding
 * labels and computed figures. Both share that listing's order, which also decides a card's
 * neighbours.
 */
#include "core/cards/accounts_page.h"

#include "core/reference/reference_lists.h"

#include <algorithm>

namespace quor {
namespace {

CardTile tile(const AccountWithBalance& card, const std::vector<std::string>& custom_purposes) {
  return {card, title_case(card.type), purpose_label(card.purpose, custom_purposes)};
}

}  // namespace

AccountsOverview accounts_overview(Connection& db,
                                   const std::vector<std::string>& custom_purposes) {
  std::vector<AccountWithBalance> cards = list_accounts_with_balances(db);
  AccountsOverview overview;
  overview.breakdown = net_worth_breakdown(cards);
  for (const AccountWithBalance& card : cards)
    overview.tiles.push_back(tile(card, custom_purposes));
  return overview;
}

CardDetail card_detail(Connection& db, std::int64_t id, std::string_view month,
                       const std::vector<std::string>& custom_purposes) {
  std::vector<AccountWithBalance> cards = list_accounts_with_balances(db);
  CardDetail detail;
  // Set before the search, so an unknown id still reports how many cards there are.
  detail.card_count = cards.size();
  auto found = std::find_if(cards.begin(), cards.end(),
                            [id](const AccountWithBalance& card) { return card.id == id; });
  if (found == cards.end()) return detail;
  detail.tile = tile(*found, custom_purposes);
  // The end checks come first: stepping before the first card or reading past the last is
  // undefined.
  if (found != cards.begin()) detail.previous_id = std::prev(found)->id;
  if (std::next(found) != cards.end()) detail.next_id = std::next(found)->id;
  // The spending query runs only for a card that was found.
  detail.figures = card_figures(*found, spent_this_month(db, id, month));
  return detail;
}

}  // namespace quor
