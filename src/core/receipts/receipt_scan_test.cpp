#include "core/receipts/receipt_scan.h"

#include "core/ocr/ocr_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <thread>

namespace quor {
namespace {

// Rendered by tests/fixtures/import/receipt_images/make_receipt_images.sh from checkers.txt.
// (checkers_turned_<tag>.jpg: the clean slip stored turned, with the EXIF Orientation tag;
// checkers_rle8.bmp: the clean slip run-length encoded.)
std::string picture(const std::string& name) {
  return read_receipt_image_file(std::filesystem::path(QUOR_RECEIPT_IMAGES) / name);
}

std::string text_of(const std::string& name) {
  std::ifstream in(std::filesystem::path(QUOR_RECEIPT_IMAGES) / name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const CivilDate kToday{2026, 5, 10};

// The item totals of checkers.txt.
const std::vector<ReceiptItem> kCheckersItems = {
    {"Full Cream Milk 2L", 1, 32.99, 32.99}, {"Brown Bread 700g", 1, 16.49, 16.49},
    {"Bananas 1kg", 1, 24.99, 24.99},        {"Cheddar Cheese 400g", 1, 79.99, 79.99},
    {"Baked Beans 410g", 3, 17.99, 53.97},
};

// The one engine of the suite, loaded once as the program loads it.
ReceiptScanner& scanner() {
  static ReceiptScanner shared;
  return shared;
}

TEST(ReceiptScanTest, TheCleanReceiptReadsExactly) {
  ParsedReceipt receipt = scanner().scan(picture("checkers_clean.png"), kToday);
  EXPECT_EQ(receipt.store_name, "CHECKERS");
  EXPECT_EQ(receipt.date, "2026-03-12");
  // Every item as the parser reads the text the picture was rendered from (the header lines
  // above the first price join its description, as they do on any slip).
  EXPECT_EQ(receipt.items, parse_receipt_text(text_of("checkers.txt"), 0, kToday).items);
  ASSERT_EQ(receipt.items.size(), kCheckersItems.size());
  for (std::size_t i = 0; i < kCheckersItems.size(); ++i) {
    EXPECT_EQ(receipt.items[i].quantity, kCheckersItems[i].quantity);
    EXPECT_EQ(receipt.items[i].total, kCheckersItems[i].total);
  }
  // The total and the VAT read from their own lines, not made up from the items: the text
  // engine splits "R208.43" of a monospace slip into "R208. 43".
  EXPECT_DOUBLE_EQ(receipt.total, 208.43) << receipt.raw_text;
  EXPECT_DOUBLE_EQ(receipt.vat, 27.19) << receipt.raw_text;
  EXPECT_DOUBLE_EQ(receipt.subtotal, 181.24);
  EXPECT_GT(receipt.confidence, 60);
  EXPECT_EQ(scanner().progress(), OcrProgress{});
}

// A photograph's misreads ("lkg" for "1kg", a split "R18 .49") may cost an item its exact text,
// but every price, the total and the VAT must come through.
TEST(ReceiptScanTest, DegradedPicturesGiveEveryPriceTheTotalAndTheVat) {
  for (const char* name : {"checkers_tinted.jpg", "checkers_photo.jpg"}) {
    ParsedReceipt receipt = scanner().scan(picture(name), kToday);
    EXPECT_DOUBLE_EQ(receipt.total, 208.43) << name << ":\n" << receipt.raw_text;
    EXPECT_DOUBLE_EQ(receipt.vat, 27.19) << name << ":\n" << receipt.raw_text;
    ASSERT_EQ(receipt.items.size(), kCheckersItems.size()) << name << ":\n" << receipt.raw_text;
    for (std::size_t i = 0; i < kCheckersItems.size(); ++i) {
      EXPECT_EQ(receipt.items[i].quantity, kCheckersItems[i].quantity) << name;
      EXPECT_EQ(receipt.items[i].total, kCheckersItems[i].total) << name;
    }
  }
}

// Photographs as phones take them (make_receipt_images.sh): under a lamp whose corners are
// darker than the middle's ink, half in a hand's shadow, and turned, tilted, soft, grainy and
// saved at JPEG quality 60 all at once. Every price and the total come through, and nothing is
// left to doubt.
TEST(ReceiptScanTest, PhotographsUnderUnevenLightReadEveryPrice) {
  struct Case {
    const char* picture;
    std::vector<double> items;
    double total;
  };
  const Case cases[] = {
      {"pnp_lamp.jpg", {119.99, 54.99, 89.99, 69.99}, 334.96},
      {"checkers_shadow.jpg", {32.99, 16.49, 24.99, 79.99, 53.97}, 208.43},
      {"woolworths_phone.jpg", {54.99, 44.98}, 99.97},
  };
  for (const Case& c : cases) {
    ParsedReceipt receipt = scanner().scan(picture(c.picture), kToday);
    std::vector<double> items;
    for (const ReceiptItem& item : receipt.items) items.push_back(item.total);
    EXPECT_EQ(items, c.items) << c.picture << ":\n" << receipt.raw_text;
    EXPECT_DOUBLE_EQ(receipt.total, c.total) << c.picture;
    EXPECT_TRUE(receipt.doubts.empty()) << c.picture << ": " << receipt.doubts.front();
  }
}

// A picture the engine misreads at a confident score ("Ri6.49" for R16.49, "R5S3.97" for
// R53.97): the items fall short of the total printed below them, which the reading says, and
// every item carries it.
TEST(ReceiptScanTest, AMisreadPictureSaysWhatDoesNotAddUp) {
  ParsedReceipt receipt = scanner().scan(picture("checkers_grainy.jpg"), kToday);
  EXPECT_GE(receipt.confidence, 60) << "the engine's score alone would not warn";
  double items = 0;
  for (const ReceiptItem& item : receipt.items) items += item.total;
  ASSERT_NE(std::round(items * 100), 20843) << "this picture is meant to be misread:\n"
                                            << receipt.raw_text;
  ASSERT_FALSE(receipt.doubts.empty()) << receipt.raw_text;
  for (const ReceiptItem& item : receipt.items) EXPECT_EQ(item.doubt, receipt.doubts[0]);
  for (const ImportReviewRow& row : receipt_review_rows(receipt, 1, kToday)) {
    EXPECT_EQ(row.doubt, receipt.doubts[0]);
    EXPECT_FALSE(row.selected);
  }
}

// A phone stores a portrait photograph on its side with a tag that says how to show it; the
// scan reads it as shown.
TEST(ReceiptScanTest, TurnedPicturesReadAsTheyAreShown) {
  const std::vector<ReceiptItem> clean =
      scanner().scan(picture("checkers_clean.png"), kToday).items;
  for (const char* name :
       {"checkers_turned_3.jpg", "checkers_turned_6.jpg", "checkers_turned_8.jpg"}) {
    ParsedReceipt receipt = scanner().scan(picture(name), kToday);
    EXPECT_EQ(receipt.store_name, "CHECKERS") << name << ":\n" << receipt.raw_text;
    EXPECT_DOUBLE_EQ(receipt.total, 208.43) << name;
    EXPECT_EQ(receipt.items, clean) << name;
    EXPECT_GT(receipt.confidence, 60) << name;
  }
}

// What many tools write for a picture of few colours: an 8-bit BMP, run-length encoded.
TEST(ReceiptScanTest, ARunLengthEncodedBitmapReads) {
  ParsedReceipt receipt = scanner().scan(picture("checkers_rle8.bmp"), kToday);
  EXPECT_EQ(receipt.items, scanner().scan(picture("checkers_clean.png"), kToday).items);
  EXPECT_DOUBLE_EQ(receipt.total, 208.43);
}

TEST(ReceiptScanTest, TheTintedReceiptReadsBetterPreparedThanRaw) {
  const std::string tinted = picture("checkers_tinted.jpg");
  ReceiptRecognizer recognizer;
  const auto ignore = [](OcrProgress) {};
  RecognisedText raw = recognizer.recognize(decode_receipt_image(tinted).get(), ignore);
  RecognisedText prepared = recognizer.recognize(prepare_receipt_image(tinted).get(), ignore);
  EXPECT_GT(prepared.confidence, raw.confidence) << raw.text << "\n---\n" << prepared.text;
}

TEST(ReceiptScanTest, ProgressMovesThroughItsStagesWhileAScanRuns) {
  std::vector<OcrProgress> seen;
  std::atomic<bool> running = true;
  std::thread scan([&] {
    scanner().scan(picture("spar_clean.png"), kToday);
    running = false;
  });
  while (running) {
    OcrProgress now = scanner().progress();
    // Until the thread has begun the scan, none runs.
    const bool begun = !seen.empty() || !(now == OcrProgress{});
    if (begun && (seen.empty() || !(seen.back() == now))) seen.push_back(now);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  scan.join();
  // In order: loading, recognising with a growing percent, parsing; done again at the end.
  ASSERT_GE(seen.size(), 2u);
  for (std::size_t i = 1; i < seen.size(); ++i) {
    EXPECT_GE(seen[i].stage, seen[i - 1].stage);
    if (seen[i].stage == seen[i - 1].stage) {
      EXPECT_GE(seen[i].percent, seen[i - 1].percent);
    }
  }
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                          [](const OcrProgress& p) { return p.stage == OcrStage::recognizing; }));
  EXPECT_EQ(scanner().progress(), OcrProgress{});
}

TEST(ReceiptScanTest, AnUndecodablePictureIsRefusedAndTheProgressEnds) {
  try {
    scanner().scan("GIF89a not a receipt at all", kToday);
    FAIL() << "scanned";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), ocr_texts::kNotAnImage);
  }
  EXPECT_EQ(scanner().progress(), OcrProgress{});
}

}  // namespace
}  // namespace quor
