#include "core/ocr/rle_bitmap.h"

#include "core/ocr/ocr_texts.h"

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <vector>

namespace quor {
namespace {

std::string le(std::uint32_t value, int size) {
  std::string out;
  for (int i = 0; i < size; ++i) out += char((value >> (8 * i)) & 0xFF);
  return out;
}

// A 4 x 2 BMP of `bits` bits a pixel, run-length encoded as `runs`, with the palette white (0)
// and black (1).
std::string bitmap(int bits, const std::string& runs, int height = 2) {
  const std::string palette = le(0x00FFFFFF, 4) + le(0x00000000, 4);
  const std::uint32_t offset = 14 + 40 + std::uint32_t(palette.size());
  const std::string info = le(40, 4) + le(4, 4) + le(std::uint32_t(height), 4) + le(1, 2) +
                           le(std::uint32_t(bits), 2) + le(bits == 8 ? 1 : 2, 4) +
                           le(std::uint32_t(runs.size()), 4) + le(0, 4) + le(0, 4) + le(2, 4) +
                           le(0, 4);
  return "BM" + le(offset + std::uint32_t(runs.size()), 4) + le(0, 4) + le(offset, 4) + info +
         palette + runs;
}

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int value : values) out += char(value);
  return out;
}

// The pixels row by row from the top: 1 for black, 0 for white.
std::vector<int> blacks(const PixPtr& pix) {
  std::vector<int> out;
  for (int y = 0; y < pixGetHeight(pix.get()); ++y)
    for (int x = 0; x < pixGetWidth(pix.get()); ++x) {
      l_int32 red = 0, green = 0, blue = 0;
      pixGetRGBPixel(pix.get(), x, y, &red, &green, &blue);
      out.push_back(red < 128 ? 1 : 0);
    }
  return out;
}

TEST(RleBitmap, DecodesEightAndFourBitRunsBottomUp) {
  // The bottom row first. RLE8: one black, then three written out (padded to a word); the top
  // row two blacks, a skip of one pixel, one black.
  const std::string rle8 = bitmap(8, bytes({1, 1, 0, 3, 0, 1, 0, 0, 0, 0,  //
                                            2, 1, 0, 2, 1, 0, 1, 1, 0, 0, 0, 1}));
  // RLE4: a run of four alternating black and white; the top row four written out.
  const std::string rle4 = bitmap(4, bytes({4, 0x10, 0, 0, 0, 4, 0x11, 0x01, 0, 0, 0, 1}));
  for (const std::string& file : {rle8, rle4}) {
    ASSERT_TRUE(is_rle_bitmap(file));
    EXPECT_EQ(blacks(decode_rle_bitmap(file, 1e6)), (std::vector<int>{1, 1, 0, 1, 1, 0, 1, 0}));
  }
}

TEST(RleBitmap, RunsOffThePictureAreCutAndDamageIsRefused) {
  // A run longer than the row and a skip below the picture end without harm.
  EXPECT_EQ(blacks(decode_rle_bitmap(bitmap(8, bytes({9, 1, 0, 2, 0, 9, 5, 1})), 1e6)),
            (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1}));

  std::string upside = bitmap(8, bytes({0, 1}), -2);         // top-down: not allowed for runs
  std::string cut = bitmap(8, bytes({0, 1})).substr(0, 58);  // the palette cut short
  for (const std::string& file : {upside, cut}) {
    try {
      decode_rle_bitmap(file, 1e6);
      ADD_FAILURE() << "decoded";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), ocr_texts::kNotAnImage);
    }
  }
  try {
    decode_rle_bitmap(bitmap(8, bytes({0, 1})), 7);
    ADD_FAILURE() << "decoded";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), ocr_texts::kImageTooLarge);
  }
  // An uncompressed BMP is Leptonica's to read.
  std::string plain = bitmap(8, "");
  plain[30] = 0;
  EXPECT_FALSE(is_rle_bitmap(plain));
  EXPECT_FALSE(is_compressed_bitmap(plain));
}

// Other compressions are not read, and the refusal says so rather than asking for a BMP.
TEST(RleBitmap, OtherCompressionsAreNamedInTheRefusal) {
  std::string jpeg_inside = bitmap(8, bytes({0, 1}));
  jpeg_inside[30] = 4;  // BI_JPEG
  EXPECT_FALSE(is_rle_bitmap(jpeg_inside));
  EXPECT_TRUE(is_compressed_bitmap(jpeg_inside));
  try {
    prepare_receipt_image(jpeg_inside);
    ADD_FAILURE() << "decoded";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), ocr_texts::kCompressedBitmap);
  }
}

}  // namespace
}  // namespace quor
