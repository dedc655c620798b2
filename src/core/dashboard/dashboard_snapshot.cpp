/*
 * Assembles the whole dashboard, or just its two searchable lists, inside one read transaction, so
 * every figure and list describes the same state of the database. Cards are read first, the scope
 * is derived from them, and figures then fill up step by step as the lists are built.
 */
#include "core/dashboard/dashboard_snapshot.h"

#include "core/activity/activity_feed.h"
#include "core/dashboard/dashboard_figures.h"
#include "core/dashboard/dashboard_lists.h"
#include "core/sqlite/transaction.h"
#include "core/store/settings.h"

namespace quor {

DashboardSnapshot read_dashboard(Connection& db, const DashboardRequest& request,
                                 std::int64_t now_ms) {
  return with_read_transaction(db, [&] {
    DashboardSnapshot out;
    const std::optional<std::string> currency = get_setting(db, "currency");
    // A missing setting and an empty one both fall back to ZAR.
    out.currency = currency && !currency->empty() ? *currency : "ZAR";
    out.cards = list_accounts_with_balances(db);
    out.badges = card_badges_of(db, out.cards, now_ms);
    const CardScope scope = card_scope(out.cards, request);
    // Shared by the steps below; the tiles and ratios read it, so they must stay after every call
    // that is handed figures.
    DashboardFigures& figures = out.figures;
    out.breakdown = net_worth_breakdown(out.cards);
    add_card_figures(figures, out.cards, out.breakdown);
    const RowCounts counts = add_row_figures(figures, db, scope, request.month);
    add_holding_figures(figures, db);
    out.tfsa_count = add_tfsa_figures(figures, db, request.today);
    out.recent = recent_list(db, scope, counts, request, out.cards);
    out.budgets = budget_list(db, request, out.cards, figures);
    out.bills = bill_list(db, request.today, figures);
    out.debits = debit_list(db, request.today, out.cards);
    out.assets = asset_list(db);
    out.debts = debt_list(out.cards);
    out.activity = build_activity_feed(db);
    out.tiles = dashboard_tiles(figures, out.cards, request);
    out.ratios = dashboard_ratios(figures);
    return out;
  });
}

DashboardLists read_dashboard_lists(Connection& db, const DashboardRequest& request) {
  return with_read_transaction(db, [&] {
    const std::vector<AccountWithBalance> cards = list_accounts_with_balances(db);
    const CardScope scope = card_scope(cards, request);
    DashboardFigures unused;  // Budget Left follows the scope, not the search
    // Counts come straight from row_counts, which spares this path the sums of add_row_figures.
    return DashboardLists{recent_list(db, scope, row_counts(db, scope), request, cards),
                          budget_list(db, request, cards, unused)};
  });
}

}  // namespace quor
