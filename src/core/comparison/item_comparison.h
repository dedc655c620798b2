#pragma once

#include <optional>
#include <string>

namespace quor::tools {

// Two purchases side by side: what each costs once it lands (tax, shipping and any finance
// charge on top of the price), which is cheaper overall and which is better value per unit.

// One side of the comparison, every field as typed.
struct ComparisonItem {
  std::string name;
  std::string price;
  std::string quantity;
  std::string unit_label;
  std::string tax_percent;
  std::string shipping_cost;
  std::string payment_method = "cash";  // "cash" or "installment"
  std::string deposit;
  std::string annual_rate;
  std::string term_months;
  std::string store;
};

struct ItemCost {
  double base_price = 0;  // the price as typed
  double tax_amount = 0;  // on the price, not on the financed amount
  double shipping_amount = 0;
  double finance_cost = 0;  // the instalment's interest, 0 for cash
  double total = 0;
  std::optional<double> per_unit;  // none without a quantity above 0
};

enum class Side { a, b };
const char* to_text(Side side);

struct ItemComparison {
  std::optional<ItemCost> a;
  std::optional<ItemCost> b;
  // Only when both sides have a cost; none when equal.
  std::optional<Side> cheaper;
  std::optional<Side> better_value;  // by the cost per unit, when both have one
  double difference = 0;             // between the totals
  double percent = 0;                // the difference over the larger total
};

// nullopt unless the price is a number above 0 and every other field typed reads as a finite
// number. An instalment is financed only when its rate and term are both above 0; otherwise
// it is costed as cash.
std::optional<ItemCost> item_cost(const ComparisonItem& item);

ItemComparison compare_items(const ComparisonItem& a, const ComparisonItem& b);

}  // namespace quor::tools
