/*
 * Costs two typed purchases separately and then sets the results against each other. item_cost
 * parses one side's text and adds tax, shipping and loan interest to the price; compare_items runs
 * it for both and draws its conclusions only when neither side failed. The amounts stay unrounded
 * throughout.
 */
#include "core/comparison/item_comparison.h"
#include "core/money/money_text.h"

#include "core/calculators/typed_fields.h"
#include "core/finance/interest.h"

#include <algorithm>
#include <cmath>

namespace quor::tools {
namespace {

std::optional<Side> smaller(double a, double b) {
  if (a == b) return std::nullopt;
  return a < b ? Side::a : Side::b;
}

}  // namespace

const char* to_text(Side side) {
  return side == Side::a ? "a" : "b";
}

std::optional<ItemCost> item_cost(const ComparisonItem& item) {
  std::optional<double> price = parse_positive_amount(item.price);
  auto numbers = numbers_or_zero(item.tax_percent, item.shipping_cost, item.deposit,
                                 item.annual_rate, item.term_months, item.quantity);
  if (!price || !numbers) return std::nullopt;
  auto [tax_percent, shipping, deposit, rate, term, quantity] = *numbers;
  ItemCost cost;
  cost.base_price = *price;
  cost.tax_amount = *price * tax_percent / 100;
  cost.shipping_amount = shipping;
  double base = *price;
  if (item.payment_method == "installment" && rate > 0 && term > 0) {
    finance::ContractVsCashResult financed = finance::contract_vs_cash(*price, deposit, rate, term);
    cost.finance_cost = financed.total_interest;
    base = financed.total_paid;
  }
  // The interest enters through base, which is total_paid for a financed item, so finance_cost is
  // reported but not added here a second time.
  cost.total = base + cost.tax_amount + cost.shipping_amount;
  if (quantity > 0) cost.per_unit = cost.total / quantity;
  // Finite inputs can still overflow when multiplied, so the results are checked too; an absent
  // per_unit counts as 0 and passes.
  if (!all_finite(cost.tax_amount, cost.finance_cost, cost.total, cost.per_unit.value_or(0)))
    return std::nullopt;
  return cost;
}

ItemComparison compare_items(const ComparisonItem& a, const ComparisonItem& b) {
  ItemComparison out;
  out.a = item_cost(a);
  out.b = item_cost(b);
  if (!out.a || !out.b) return out;
  out.cheaper = smaller(out.a->total, out.b->total);
  if (out.a->per_unit && out.b->per_unit)
    out.better_value = smaller(*out.a->per_unit, *out.b->per_unit);
  out.difference = std::abs(out.a->total - out.b->total);
  // Totals of 80 and 100 differ by 20, which is 20 percent of the larger.
  out.percent = out.difference / std::max(out.a->total, out.b->total) * 100;
  return out;
}

}  // namespace quor::tools
