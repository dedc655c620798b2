#pragma once

#include "core/cards/accounts_page_figures.h"
#include "core/ledger/ledger_accounts.h"
#include "core/sqlite/connection.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// What the cards page and the card detail page read, in one go each.

// A card with the labels it is shown with: its type in title case, and its purpose's label
// among the built-in and the user's own purposes (nullopt without a purpose).
struct CardTile {
  AccountWithBalance card;
  std::string type_label;
  std::optional<std::string> purpose_label;
};

struct AccountsOverview {
  std::vector<CardTile> tiles;  // every card, hidden ones included, oldest first
  NetWorthBreakdown breakdown;
};

AccountsOverview accounts_overview(Connection& db, const std::vector<std::string>& custom_purposes);

// One card with its neighbours in the cards' order (oldest first, hidden cards included) and
// its figures, this month's spending taken from `month` ("YYYY-MM").
struct CardDetail {
  std::optional<CardTile> tile;  // nullopt when no card has the id
  std::optional<std::int64_t> previous_id;
  std::optional<std::int64_t> next_id;
  std::size_t card_count = 0;
  std::optional<CardFigures> figures;  // with the tile
};

CardDetail card_detail(Connection& db, std::int64_t id, std::string_view month,
                       const std::vector<std::string>& custom_purposes);

}  // namespace quor
