#include "core/receipts/receipt_text.h"
#include "core/receipts/receipt_labels.h"
#include "core/receipts/receipt_texts.h"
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
      // A slip's small point misread, or lost, between an "R" price's rands and cents.
      {"Chicken Fillets R119-99", "Chicken Fillets R119.99"},
      {"Cheddar R79=99,", "Cheddar R79.99,"},
      {"TOTAL R 99 97", "TOTAL R 99.97"},
      {"Date 12-03-26", "Date 12-03-26"},  // no "R": a date
      {"BAR119-99", "BAR119-99"},          // an "R" inside a word is no rand
      {"R5 100 items", "R5 100 items"},    // three digits after the blank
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

TEST(ReceiptLabels, TotalAndVatWordsAsTextRecognitionMisreadsThem) {
  struct Case {
    const char* line;
    LineLabel label;
  };
  const Case cases[] = {
      {"TOTAL R208.43", LineLabel::total},
      {"T0TAL R208.43", LineLabel::total},
      {"TOTAI R208.43", LineLabel::total},
      {"TOTA1: R208.43", LineLabel::total},
      {"TAL R334", LineLabel::total},
      {"OTAL R334.96", LineLabel::total},
      {"â TOTAL", LineLabel::total},
      {"VAT 15% R27.19", LineLabel::vat},
      {"VAI R13.04", LineLabel::vat},
      {"V4T R13.04", LineLabel::vat},
      {"V.A.T. R5.41", LineLabel::vat},
      {"WAT 15% R42.69", LineLabel::vat},
      // Words that are no total or VAT, however close.
      {"Totally Fresh R5.00", LineLabel::none},
      {"Tonic R12.00", LineLabel::none},
      {"VET FEES R350.00", LineLabel::none},
      {"Van Schaik R20.00", LineLabel::none},
      {"SUBTOTAL R41.49", LineLabel::none},
      {"Tea R5.00", LineLabel::none},
      {"3 x Baked Beans R53.97", LineLabel::none},
  };
  for (const Case& c : cases) EXPECT_EQ(line_label(c.line), c.label) << c.line;
  EXPECT_EQ(labelled_amount("T0TAL R99.97", LineLabel::total), 99.97);
  EXPECT_EQ(labelled_amount("TOTAL Â¥ R99.97", LineLabel::total), 99.97);
  EXPECT_EQ(labelled_amount("TOTAL SAVED R5.00", LineLabel::total), std::nullopt);
  EXPECT_EQ(labelled_amount("VAT EXEMPT R50.00", LineLabel::vat), std::nullopt);
}

// Slips as text recognition reads them from poor photographs: the total and VAT lines, misread
// or not, never become items; the items are checked against the total, and what does not add up
// is said, item by item.
TEST(ReceiptParser, ChecksTheItemsAgainstTheSlipsTotal) {
  const std::string items =
      "PICK N PAY\nChicken Fillets 1kg R119.99\nBasmati Rice 2kg R54.99\n"
      "Olive Oil 500ml R89.99\nWashing Powder 2kg R69.99\n";
  const std::vector<double> four = {119.99, 54.99, 89.99, 69.99};
  const std::string no_total(receipt_texts::kNoTotal);
  struct Case {
    std::string text;
    std::vector<double> items;
    double total;
    std::vector<std::string> doubts;
  };
  const Case cases[] = {
      // The VAT line read as "V": below the total, it is no item.
      {items + "TOTAL R334.96\nV 43,69\nCARD\xE2\x80\x9D R334.96\n", four, 334.96, {}},
      {items + "T0TAL R334.96\nVAI 15% R43.69\n", four, 334.96, {}},
      {items + "TOTAL \xC2\xA5 R334.96\n", four, 334.96, {}},
      // The total's amount cannot be read: the items stand unchecked, and the line is named.
      {items + "TAL R33496\nCARD R334.96\n",
       four,
       334.96,
       {no_total, receipt_texts::unread_line("TAL R33496")}},
      // A total line misread past recognition becomes an item: 99.97 twice, and no total.
      {"WOOLWORTHS\nGreek Yoghurt 1kg R54.99\nSourdough Loaf R44.98\nIOTA R99.97\n",
       {54.99, 44.98, 99.97},
       199.94,
       {no_total}},
      // R79.99 read as 9.99: the items fall short of the total.
      {"CHECKERS\nBread R16.49\nCheddar Cheese 400g Ri9.99\nTOTAL R96.48\n",
       {16.49, 9.99},
       96.48,
       {receipt_texts::items_disagree(26.48, 96.48)}},
      // A fuel slip from a brand called Total, and a count of items below the total.
      {"TOTAL ENERGIES\nRosebank\nUnleaded 95 R850.00\nAMOUNT DUE R850.00\nTOTAL ITEMS 1\n",
       {850},
       850,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ParsedReceipt receipt = parse_receipt_text(c.text, 80, kToday);
    std::vector<double> totals;
    for (const ReceiptItem& item : receipt.items) totals.push_back(item.total);
    EXPECT_EQ(totals, c.items);
    EXPECT_DOUBLE_EQ(receipt.total, c.total);
    EXPECT_EQ(receipt.doubts, c.doubts);
    // Every item carries the doubt of the check it failed, or none.
    const std::string expected =
        c.doubts.empty() || c.doubts[0].starts_with("A total") ? "" : c.doubts[0];
    for (const ReceiptItem& item : receipt.items) EXPECT_EQ(item.doubt, expected);
  }
  EXPECT_EQ(receipt_texts::items_disagree(26.48, 96.48),
            "The items add up to R\xC2\xA0"
            "26,48, but the slip's total reads R\xC2\xA0"
            "96,48.");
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
