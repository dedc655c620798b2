/*
 * Builds the JSON the tax-free savings pages receive. A stored contribution has one converter,
 * used as it is for the plain list and extended with its card's name and colour for the overview.
 * The overview object is put together from small converters for cards, years and the limit
 * history, with absent values sent as null so that the keys stay present. Nothing is calculated
 * here beyond turning start years into tax year keys.
 */
#include "core/tfsa/tfsa_json.h"

#include "core/finance/tax_tables.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"

namespace quor {
namespace {

Json card_json(const std::optional<TfsaCard>& card) {
  // No card is a JSON null, not an object with empty fields.
  if (!card) return nullptr;
  return {{"id", card->id},
          {"name", text_json(card->name)},
          {"color", text_json(card->color)},
          {"balance", card->balance}};
}

Json row_json(const TfsaContributionRow& row) {
  Json json = contribution_json(row.contribution);
  // Both keys are present even without a card, and are then null.
  json["cardName"] = row.card ? text_json(row.card->name) : Json(nullptr);
  json["cardColor"] = row.card ? text_json(row.card->color) : Json(nullptr);
  return json;
}

Json year_json(const TfsaYearRow& row) {
  return {{"key", row.key},
          {"total", row.total},
          {"limit", or_null(row.limit)},
          {"use", row.use},
          {"isOver", row.is_over},
          {"level", meter_level_name(row.level)},
          {"isCurrent", row.is_current}};
}

Json limit_history_json() {
  Json spans = Json::array();
  // Held in one variable because the address comparison in the loop needs the spans and back() to
  // belong to the same container.
  auto history = finance::tfsa_limit_history();
  // Must stay a reference: a copied span would have its own address, and the last one would never
  // be recognised.
  for (const auto& span : history) {
    // The last span has no end yet, so its lastKey goes out as null instead of its last start
    // year. A start year of 2026 gives the key "2026/2027".
    bool still_applies = &span == &history.back();
    spans.push_back({{"firstKey", finance::tax_year_key(span.first_start_year)},
                     {"lastKey", still_applies ? Json(nullptr)
                                               : Json(finance::tax_year_key(span.last_start_year))},
                     {"limit", span.limit}});
  }
  return spans;
}

}  // namespace

Json contribution_json(const TfsaContribution& c) {
  return {{"id", c.id},
          {"version", c.version},
          {"date", text_json(c.date)},
          {"amount", c.amount},
          {"description", optional_json(c.description)},
          {"account_id", or_null(c.account_id)},
          {"created_at", or_null(c.created_at)}};
}

Json to_json(const TfsaOverview& o) {
  // Limits leave in three forms: the table's, the custom ones, and those in the summary, which
  // were really applied. With a table limit of 36000 and a custom one of 40000, tableAnnualLimit
  // is 36000 while customAnnualLimit and annualLimit are both 40000.
  const finance::TfsaSummary& s = o.summary;
  return {{"currency", o.currency},
          {"taxYear", o.tax_year},
          {"tableAnnualLimit", or_null(o.table_annual_limit)},
          {"customAnnualLimit", or_null(o.custom.annual)},
          {"customLifetimeLimit", or_null(o.custom.lifetime)},
          {"tableLifetimeLimit", finance::TFSA_LIFETIME_LIMIT},
          {"annualLimit", or_null(s.annual_limit)},
          {"lifetimeLimit", or_null(s.lifetime_limit)},
          {"contributedThisYear", s.contributed_this_year},
          {"lifetimeTotal", s.contributed_lifetime},
          {"annualRemaining", or_null(s.annual_remaining)},
          {"lifetimeRemaining", or_null(s.lifetime_remaining)},
          {"isOverAnnual", s.is_over_annual},
          {"isOverLifetime", s.is_over_lifetime},
          {"annualUse", o.annual_use},
          {"lifetimeUse", o.lifetime_use},
          {"annualLevel", meter_level_name(o.annual_level)},
          {"lifetimeLevel", meter_level_name(o.lifetime_level)},
          {"linkedCard", card_json(o.linked_card)},
          {"growth", or_null(o.growth)},
          {"years", list_json(o.years, year_json)},
          {"contributions", list_json(o.contributions, row_json)},
          {"cards", list_json(o.cards, [](const TfsaCard& c) { return card_json(c); })},
          {"limitHistory", limit_history_json()}};
}

// Sends back the rate and monthly amount as they were understood, so a typed rate of "abc" shows
// up as 0.
Json to_json(const TfsaProjection& projection) {
  return {{"rate", projection.rate},
          {"monthly", projection.monthly},
          {"points", list_json(projection.points, [](const ProjectionPoint& p) {
             return Json{{"label", p.label}, {"years", p.years}, {"value", p.value}};
           })}};
}

}  // namespace quor
