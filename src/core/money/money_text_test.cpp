#include "core/money/money_text.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(MoneyText, PositiveAmounts) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"150", 150},          {" 1500.50 ", 1500.5},   {"0.01", 0.01},
      {"0", std::nullopt},   {"-5", std::nullopt},    {"", std::nullopt},
      {".", std::nullopt},   {"12abc", std::nullopt}, {"1.2.3", std::nullopt},
      {"inf", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const auto& [typed, amount] : cases)
    EXPECT_EQ(parse_positive_amount(typed), amount) << typed;
}

}  // namespace
}  // namespace quor
