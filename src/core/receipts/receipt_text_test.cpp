#include "core/receipts/receipt_text.h"
#include "core/review/rand_amount.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

const CivilDate kToday{2026, 5, 10};

std::vector<ReceiptItem> items_of(std::string_view text) {
  return extract_line_items(receipt_lines(text));
}

TEST(RandAmount, ReadsTheCommaRule) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"12,50", 12.50},
      {"1 234,56", 1234.56},
      {"1,234.56", 1234.56},
      {"R 41.49", 41.49},
      {"1.234,56", 1234.56},  // points before a decimal comma group
      {"-250.00", -250.0},
      {"abc", 0},
      {"", 0},
      {"12.345", 12.35},
      {"1e5", 1},  // no exponent: "1e5" is 1 and junk
      {"1\xC2\xA0"
       "234,56",
       1234.56},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(parse_rand_amount(c.text), c.expected) << c.text;
}

TEST(RandAmount, PriceHasNoDigitBesideItAndAnyUngroupedLength) {
  struct Case {
    const char* line;
    const char* amount;  // nullptr: no price
  };
  const Case cases[] = {
      {"Kettle 1234.56", "1234.56"},
      {"R1,250", nullptr},  // "1,25" would be followed by a digit
      {"Milk 2L R25.99", "25.99"},
      {"TV R10 999.00", "10 999.00"},
      {"Big 1,234,567.89", "1,234,567.89"},
      {"Ref 12.345", nullptr},
      {"Item 1,2345.67", "2345.67"},  // the group cannot end inside a run of digits
  };
  for (const Case& c : cases) {
    std::optional<PriceMatch> match = find_price(c.line);
    if (c.amount == nullptr) {
      EXPECT_FALSE(match) << c.line;
    } else {
      ASSERT_TRUE(match) << c.line;
      EXPECT_EQ(match->amount, c.amount) << c.line;
    }
  }
}

TEST(ReceiptParser, ReadsAWholeSlip) {
  ParsedReceipt receipt = parse_receipt_text(
      "SPAR\n12 Main Road\nMilk 2L R25.99\n  Bread 15.50\n\nTOTAL R41.49\nVAT 5.41\n", 87.5,
      kToday);
  EXPECT_EQ(receipt.store_name, "SPAR");
  // Every unpriced line above the first price line that is no skip line joins its description;
  // the street line is skipped only as a store name.
  EXPECT_EQ(receipt.items,
            (std::vector<ReceiptItem>{{"SPAR, 12 Main Road, Milk 2L", 1, 25.99, 25.99},
                                      {"Bread", 1, 15.50, 15.50}}));
  EXPECT_DOUBLE_EQ(receipt.total, 41.49);
  EXPECT_DOUBLE_EQ(receipt.vat, 5.41);
  EXPECT_DOUBLE_EQ(receipt.subtotal, 36.08);
  EXPECT_DOUBLE_EQ(receipt.confidence, 87.5);
}

TEST(ReceiptParser, ItemsQuantitiesAndMerging) {
  EXPECT_EQ(items_of("2 x Coke 15.00\n2 x Coke 15.00"),
            (std::vector<ReceiptItem>{{"Coke", 4, 7.50, 30.00}}));
  EXPECT_EQ(items_of("3 each Milk 10.50"), (std::vector<ReceiptItem>{{"Milk", 3, 3.50, 10.50}}));
  // Merged totals add up, never unit price x quantity, which rounding would shrink.
  EXPECT_EQ(items_of("3 x Milk 10.00\n3 x MILK 10.00"),
            (std::vector<ReceiptItem>{{"Milk", 6, 3.33, 20.00}}));
  EXPECT_EQ(items_of("40x Pins 0.06\n39x pins 0.06"),
            (std::vector<ReceiptItem>{{"Pins", 79, 0.00, 0.12}}));
  EXPECT_EQ(items_of("150 x Screws 9.99"),
            (std::vector<ReceiptItem>{{"Screws", 1, 9.99, 9.99}}));  // above 99: one
  // Above 100000 a line is no item; it joins the next item's description instead.
  EXPECT_EQ(items_of("Laptop R150,000.00\nMouse 199.00"),
            (std::vector<ReceiptItem>{{"Laptop R150,000.00, Mouse", 1, 199.00, 199.00}}));
  EXPECT_EQ(items_of("Kettle 1234.56"),
            (std::vector<ReceiptItem>{{"Kettle", 1, 1234.56, 1234.56}}));
  // Skip words are whole words (a plural "s" allowed): these are items, not payment lines.
  EXPECT_EQ(items_of("Cashew nuts 30.00\nRefill 20.00\nCards 5.00\nTaxi fare 60.00"),
            (std::vector<ReceiptItem>{{"Cashew nuts", 1, 30.00, 30.00},
                                      {"Refill", 1, 20.00, 20.00},
                                      {"Taxi fare", 1, 60.00, 60.00}}));
  EXPECT_EQ(items_of("Bread..... 15.50\nSaved R5.00\nSavings 2.00\nSub-total 15.50"),
            (std::vector<ReceiptItem>{{"Bread", 1, 15.50, 15.50}}));
}

TEST(ReceiptParser, TotalsAndVat) {
  struct Case {
    const char* text;
    double total;
  };
  const Case cases[] = {
      {"TOTAL 115.00\nSUB TOTAL 100.00", 115.00},  // the subtotal below is passed over
      {"SUBTOTAL 100.00", 0},                      // no word boundary before "total"
      {"Sub-total 100.00", 100.00},
      {"Amount due: R 50.00", 50.00},
      {"50.00 TOTAL", 50.00},
      {"Total 0.00\nGrand total 20.00\nTotal 0.00", 20.00},
      {"Bread 15.50", 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(detect_receipt_total(receipt_lines(c.text)), c.total) << c.text;

  EXPECT_EQ(detect_receipt_vat(receipt_lines("Bread 115.00"), 115.00), (ReceiptVat{100.00, 15.00}));
  EXPECT_EQ(detect_receipt_vat(receipt_lines("V.A.T. @ 15% R5.41"), 41.49),
            (ReceiptVat{36.08, 5.41}));
  EXPECT_EQ(detect_receipt_vat(receipt_lines("VAT (15%): 2.00"), 0), (ReceiptVat{0, 2.00}));
  // Without a total line the total is the items' sum and the VAT stays that of its line or 0.
  ParsedReceipt receipt = parse_receipt_text("Bread 15.50\nMilk 25.99", 0, kToday);
  EXPECT_DOUBLE_EQ(receipt.total, 41.49);
  EXPECT_EQ((ReceiptVat{receipt.subtotal, receipt.vat}), (ReceiptVat{0, 0}));
}

// Monospace till slips come back from text recognition with their prices split.
TEST(ReceiptParser, JoinsPricesTheTextEngineSplit) {
  struct Case {
    const char* text;
    const char* joined;
  };
  const Case cases[] = {
      {"TOTAL R347 .94", "TOTAL R347.94"},
      {"CARD R208. 43", "CARD R208.43"},
      {"Brown Bread 700g R18 .49", "Brown Bread 700g R18.49"},
      {"Cheddar 400g R79..99", "Cheddar 400g R79.99"},
      {"Milk 2L 32 ,99", "Milk 2L 32,99"},
      // Not split prices: blanks on both sides, one digit or three after, a number after.
      {"Eggs 6 . 50", "Eggs 6 . 50"},
      {"Cola 330ml 5 .5", "Cola 330ml 5 .5"},
      {"Ref 12 .345", "Ref 12 .345"},
      {"Qty 5, 41.49", "Qty 5, 41.49"},
      {"Bread  .49", "Bread  .49"},  // two blanks: no digit right before
      {"Page 1.", "Page 1."},
  };
  for (const Case& c : cases) EXPECT_EQ(join_split_prices(c.text), c.joined) << c.text;

  const char* slip =
      "CHECKERS\nBrown Bread 700g R18 .49\nYoghurt 1kg R71 .48\nTOTAL R89. 97\nVAT 15% R11 .73\n";
  ParsedReceipt receipt = parse_receipt_text(slip, 80, kToday);
  EXPECT_EQ(receipt.items,
            (std::vector<ReceiptItem>{{"CHECKERS, Brown Bread 700g", 1, 18.49, 18.49},
                                      {"Yoghurt 1kg", 1, 71.48, 71.48}}));
  EXPECT_DOUBLE_EQ(receipt.total, 89.97);
  EXPECT_DOUBLE_EQ(receipt.vat, 11.73);
  EXPECT_EQ(receipt.raw_text, slip);  // as recognised
}

TEST(ReceiptParser, Dates) {
  struct Case {
    const char* text;
    const char* date;
  };
  // Today is 2026-05-10: years 2016 to 2027 are read.
  const Case cases[] = {
      {"15/03/2025", "2025-03-15"},
      {"03/15/2025 2025-03-16", "2025-03-16"},   // month 15: the next pattern is tried
      {"31/02/2025\n28.02.2025", "2025-02-28"},  // no 31 February: the next line is tried
      {"2024/2/29", "2024-02-29"},
      {"15 Mar 2016", "2016-03-15"},
      {"15 March 2015", ""},
      {"Dec 1, 2027", "2027-12-01"},
      {"1 Jan 2028", ""},
      {"Date: 5-6-2025 14:02", "2025-06-05"},
      {"no date here", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(detect_receipt_date(receipt_lines(c.text), kToday), c.date) << c.text;
}

TEST(ReceiptParser, StoreNames) {
  struct Case {
    const char* text;
    const char* store;
  };
  const Case cases[] = {
      {"Telkom Mobile\nTel: 011 555 0000", "Telkom Mobile"},  // "tel" is a whole word only
      {"Cashbuild\nCash 100.00", "Cashbuild"},
      {"Thanks for shopping\nWoolworths", "Woolworths"},
      {"TAX INVOICE\n12 Main Street\n0115550000\nPick n Pay", "Pick n Pay"},
      {"card\nwww.shop.co.za\nHTTPS://shop\nFresh Stop", "Fresh Stop"},
      {"A\n12345 abc\n1\n2\n3\n4\nToo far down", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(detect_store_name(receipt_lines(c.text)), c.store) << c.text;
}

}  // namespace
}  // namespace quor
