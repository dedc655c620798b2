#include "core/review/import_category.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(ImportCategory, FirstRuleWithAWholeWordWins) {
  struct Case {
    const char* text;
    const char* category;
  };
  const Case cases[] = {
      {"Uber Eats order", "Food"},       // rule 3 comes before Transport's "uber"
      {"Monthly fee", "Subscriptions"},  // rule 12 before Bank Fees
      {"Pick n Pay", "Groceries"},
      {"PICKNPAY CRESTA", "Groceries"},  // a blank stands for any white space or none
      {"Vodacom airtime", "Communication"},
      {"DIS-CHEM PHARMACIES", "Medical"},
      {"vas123 prepaid", "Utilities"},
      {"vas voucher", "Other"},            // "vas" wants its digits
      {"Rentokil pest control", "Other"},  // "rent" is a whole word only
      {"Rent June", "Rent"},
      {"CAFÉ NERO", "Food"},
      {"Shell Ultra City", "Transport"},
      {"IB transfer to savings", "Other"},
      {"Outsurance premium", "Insurance"},
      {"", "Other"},
  };
  for (const Case& c : cases) EXPECT_EQ(guess_import_category(c.text), c.category) << c.text;
}

}  // namespace
}  // namespace quor
