// The JSON face of item comparison and account growth.
#include "core/comparison/comparison_commands.h"

#include "core/comparison/comparison_fields.h"
#include "core/ledger/ledger_accounts.h"
#include "core/reference/reference_lists.h"
#include "core/store/command_json.h"

namespace quor::tools {
namespace {

// An absent item becomes an empty object whose fields all read as blank. It then has no usable
// price, so its side of the comparison answers null instead of failing.
Json part(const Args& args, std::string_view key) {
  return args.value_or<Json>(key, Json::object());
}

// Null stands for an item that could not be costed, while a costed item may still have a null
// perUnit.
Json cost_json(const std::optional<ItemCost>& cost) {
  if (!cost) return nullptr;
  return {{"basePrice", cost->base_price},
          {"taxAmount", cost->tax_amount},
          {"shippingAmount", cost->shipping_amount},
          {"financeCost", cost->finance_cost},
          {"total", cost->total},
          {"perUnit", or_null(cost->per_unit)}};
}

Json side_json(const std::optional<Side>& side) {
  return side ? Json(to_text(*side)) : Json(nullptr);
}

// The cheaper side and the better value are independent: either may be null, and they may name
// opposite sides when the quantities differ.
Json to_json(const ItemComparison& c) {
  return {{"a", cost_json(c.a)},
          {"b", cost_json(c.b)},
          {"cheaper", side_json(c.cheaper)},
          {"betterValue", side_json(c.better_value)},
          {"difference", c.difference},
          {"percent", c.percent}};
}

Json to_json(const GrowthSide& s) {
  return {{"slot", s.slot}, {"value", s.value},     {"gain", s.gain},
          {"rate", s.rate}, {"balance", s.balance}, {"contribution", s.contribution}};
}

// Slots are named by index from 0, both in `best` and in each side's `slot`; the page matches them
// to `labels`, `values` and `gains` by position.
Json to_json(const GrowthProjection& p) {
  Json rows = list_json(p.rows, [](const GrowthRow& row) {
    return Json{{"label", row.label},
                {"years", row.years},
                {"values", row.values},
                {"gains", row.gains},
                {"best", row.best}};
  });
  // Stays null when fewer than two slots were projected, as there is no second to compare with.
  Json why = nullptr;
  if (p.why)
    why = {{"best", to_json(p.why->best)},
           {"second", to_json(p.why->second)},
           {"difference", p.why->difference},
           {"percent", or_null(p.why->percent)},
           {"rateDifference", p.why->rate_difference},
           {"gainDifference", p.why->gain_difference}};
  return {{"labels", p.labels}, {"rows", rows}, {"best", p.best}, {"why", why}};
}

// Only the list's shape is checked here. An entry that is not an object is refused by
// read_growth_slot, and a list that is too long by growth_projection, after all its entries have
// been read.
std::vector<GrowthSlot> read_slots(const Args& args) {
  Json slots = args.value_or<Json>("slots", Json::array());
  if (!slots.is_array()) throw args.invalid("slots", "must be a list");
  std::vector<GrowthSlot> read;
  for (const Json& slot : slots) read.push_back(read_growth_slot(slot));
  return read;
}

// The cards that earn interest, hidden ones too, as account growth lists them.
Json growth_accounts(Connection& db) {
  Json accounts = Json::array();
  for (const AccountWithBalance& card : list_accounts_with_balances(db)) {
    // A missing rate counts as 0 and is skipped with zero and negative ones. This also guarantees
    // that the rate dereferenced below is present.
    if (!(card.interest_rate.value_or(0) > 0)) continue;
    accounts.push_back({{"id", card.id},
                        {"name", card.name},
                        {"slotName", title_case(card.name)},
                        {"type", card.type},
                        {"typeLabel", title_case(card.type)},
                        {"color", card.color},
                        {"balance", card.balance},
                        {"rate", *card.interest_rate},
                        {"interestType", card.interest_type},
                        {"frequency", card.compound_frequency}});
  }
  return accounts;
}

}  // namespace

// Only growth_accounts goes through the store. The other two compute from their arguments alone,
// so their handlers capture nothing.
void add_comparison_commands(CommandSet& set, DataStore& store) {
  set.add("compare_items", Access::read, [](const Invocation& call) -> Answer {
    return to_json(compare_items(read_comparison_item(part(call.args, "a")),
                                 read_comparison_item(part(call.args, "b"))));
  });
  set.add(run_on_store(store, "growth_accounts", Access::read, growth_accounts));
  set.add("growth_projection", Access::read, [](const Invocation& call) -> Answer {
    // Without a horizon the projection selects one year. A projection that is not finite is
    // answered as null, whereas too many slots or another horizon throws.
    std::optional<GrowthProjection> projection =
        growth_projection(read_slots(call.args), call.args.value_or("horizonYears", 1.0));
    return projection ? to_json(*projection) : Json(nullptr);
  });
}

}  // namespace quor::tools
