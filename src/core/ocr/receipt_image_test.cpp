#include "core/ocr/receipt_image.h"

#include "core/ocr/ocr_texts.h"

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace quor {
namespace {

struct Rgb {
  int red, green, blue;
};

// A colour image of the given pixels, row by row, encoded as `format` (a PNG by default).
std::string encoded(int width, int height, const std::vector<Rgb>& pixels, int format = IFF_PNG) {
  PixPtr pix(pixCreate(width, height, 32));
  for (int i = 0; i < width * height; ++i) {
    const Rgb& p = pixels[std::size_t(i) % pixels.size()];
    pixSetRGBPixel(pix.get(), i % width, i / width, p.red, p.green, p.blue);
  }
  l_uint8* data = nullptr;
  std::size_t size = 0;
  EXPECT_EQ(pixWriteMem(&data, &size, pix.get(), format), 0);
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::free(data);
  return bytes;
}

std::vector<int> greys(const PixPtr& pix) {
  EXPECT_EQ(pixGetDepth(pix.get()), 8);
  std::vector<int> out;
  for (int y = 0; y < pixGetHeight(pix.get()); ++y)
    for (int x = 0; x < pixGetWidth(pix.get()); ++x) {
      l_uint32 value = 0;
      pixGetPixel(pix.get(), x, y, &value);
      out.push_back(int(value));
    }
  return out;
}

TEST(ReceiptImageTest, ScalesTheLongerSideDownTo1600AndNeverUp) {
  struct Case {
    int width, height, to_width, to_height;
  };
  for (Case c : std::vector<Case>{{3200, 800, 1600, 400},
                                  {800, 3200, 400, 1600},
                                  {600, 800, 600, 800},
                                  {1600, 1600, 1600, 1600},
                                  {4000, 3001, 1600, 1200}}) {  // 1200.4 rounds down
    PixPtr prepared =
        prepare_receipt_image(encoded(c.width, c.height, {{0, 0, 0}, {255, 255, 255}}));
    EXPECT_EQ(pixGetWidth(prepared.get()), c.to_width) << c.width << "x" << c.height;
    EXPECT_EQ(pixGetHeight(prepared.get()), c.to_height) << c.width << "x" << c.height;
  }
}

TEST(ReceiptImageTest, StretchesTheGreyRangeLinearlyTo0And255) {
  // Greys: round(0.299 R + 0.587 G + 0.114 B) = 100, 150 and 125.
  PixPtr three =
      prepare_receipt_image(encoded(3, 1, {{100, 100, 100}, {150, 150, 150}, {125, 125, 125}}));
  EXPECT_EQ(greys(three), (std::vector<int>{0, 255, 128}));  // 25 / 50 * 255 = 127.5 rounds up
  // The weights: pure red, green and blue give 76, 150 and 29.
  PixPtr primaries = prepare_receipt_image(encoded(3, 1, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}));
  EXPECT_EQ(greys(primaries), (std::vector<int>{99, 255, 0}));  // (76 - 29) / 121 * 255 = 99.05
  // Two pixels of any two greys become black and white.
  EXPECT_EQ(greys(prepare_receipt_image(encoded(2, 1, {{90, 80, 70}, {95, 85, 75}}))),
            (std::vector<int>{0, 255}));
  // One grey level over the whole picture has no range to stretch: it keeps its level rather
  // than turning black.
  EXPECT_EQ(greys(prepare_receipt_image(encoded(2, 2, {{120, 130, 140}}))),
            (std::vector<int>(4, 128)));
}

// A slip half in shadow: its dark half's paper (grey 110) is darker than the bright half's ink
// (120), which no stretch of the whole range can part. Evened, the paper is white on both
// halves and the ink darker than it on both.
TEST(ReceiptImageTest, EvensTheLightBeforeTheStretch) {
  constexpr int kSide = 120;
  std::vector<Rgb> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool bright = x < kSide / 2;
      const bool ink = (x / 3 + y / 3) % 7 == 0;  // strokes a few pixels wide
      const int level = bright ? (ink ? 120 : 230) : (ink ? 40 : 110);
      pixels.push_back({level, level, level});
    }
  }
  const std::vector<int> prepared = greys(prepare_receipt_image(encoded(kSide, kSide, pixels)));
  for (int y = 20; y < kSide - 20; ++y) {
    for (int x : {20, 30, kSide - 30, kSide - 20}) {
      const std::size_t at = std::size_t(y * kSide + x);
      const Rgb& source = pixels[at];
      const bool ink = source.red == 120 || source.red == 40;
      if (ink)
        EXPECT_LT(prepared[at], 128) << x << "," << y;
      else
        EXPECT_EQ(prepared[at], 255) << x << "," << y;
    }
  }
}

TEST(ReceiptImageTest, DecodesEachKindOfPictureByItsBytes) {
  for (int format : {IFF_PNG, IFF_JFIF_JPEG, IFF_BMP, IFF_WEBP}) {
    PixPtr prepared = prepare_receipt_image(encoded(40, 30, {{0, 0, 0}, {250, 250, 250}}, format));
    EXPECT_EQ(pixGetWidth(prepared.get()), 40) << "format " << format;
  }
}

// A JPEG with an EXIF segment holding only the Orientation tag, in big-endian ("MM") or
// little-endian ("II") byte order, placed first as phones place it.
std::string with_orientation(const std::string& jpeg, int orientation, bool little_endian) {
  auto pair = [&](int value) {
    const char high = char(value >> 8), low = char(value & 0xFF);
    return little_endian ? std::string{low, high} : std::string{high, low};
  };
  auto quad = [&](int value) {
    return little_endian ? pair(value) + pair(0) : pair(0) + pair(value);
  };
  const std::string tiff = std::string(little_endian ? "II" : "MM") + pair(42) + quad(8) + pair(1) +
                           pair(0x0112) + pair(3) + quad(1) + pair(orientation) + pair(0) + quad(0);
  const std::string segment = std::string("Exif\0\0", 6) + tiff;
  const int length = int(segment.size()) + 2;
  return "\xFF\xD8\xFF\xE1" + std::string{char(length >> 8), char(length & 0xFF)} + segment +
         jpeg.substr(2);
}

// Which quarter of the prepared picture is dark: 0 top left, 1 top right, 2 bottom left,
// 3 bottom right.
int dark_quarter(const PixPtr& pix) {
  const int width = pixGetWidth(pix.get()), height = pixGetHeight(pix.get());
  for (int quarter = 0; quarter < 4; ++quarter) {
    l_uint32 grey = 255;
    pixGetPixel(pix.get(), (quarter % 2 * 2 + 1) * width / 4, (quarter / 2 * 2 + 1) * height / 4,
                &grey);
    if (grey < 128) return quarter;
  }
  return -1;
}

TEST(ReceiptImageTest, TurnsAPictureAsItsExifOrientationSays) {
  // 40 x 20, dark in its top left quarter.
  PixPtr pix(pixCreate(40, 20, 32));
  pixSetAllArbitrary(pix.get(), 0xFFFFFF00);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) pixSetRGBPixel(pix.get(), x, y, 0, 0, 0);
  l_uint8* data = nullptr;
  std::size_t size = 0;
  ASSERT_EQ(pixWriteMem(&data, &size, pix.get(), IFF_JFIF_JPEG), 0);
  const std::string jpeg(reinterpret_cast<const char*>(data), size);
  std::free(data);

  struct Case {
    int orientation;
    int width, height, dark;
  };
  const Case cases[] = {
      {1, 40, 20, 0}, {2, 40, 20, 1},  // mirrored left to right
      {3, 40, 20, 3},                  // upside down
      {4, 40, 20, 2},                  // mirrored top to bottom
      {5, 20, 40, 0},                  // mirrored along the diagonal
      {6, 20, 40, 1},                  // stored turned left: turned right to show
      {7, 20, 40, 3}, {8, 20, 40, 2},
  };
  for (const Case& c : cases) {
    for (bool little_endian : {false, true}) {
      PixPtr prepared = prepare_receipt_image(with_orientation(jpeg, c.orientation, little_endian));
      EXPECT_EQ(pixGetWidth(prepared.get()), c.width) << c.orientation;
      EXPECT_EQ(pixGetHeight(prepared.get()), c.height) << c.orientation;
      EXPECT_EQ(dark_quarter(prepared), c.dark) << c.orientation << (little_endian ? " II" : " MM");
    }
  }
  // No tag, a value out of range, or a directory that lies outside its segment: the picture as
  // stored.
  std::string misplaced = with_orientation(jpeg, 6, false);
  misplaced[19] = '\x7F';  // the directory's offset, after "Exif\0\0", "MM" and 42
  for (const std::string& bytes : {jpeg, with_orientation(jpeg, 9, false), misplaced}) {
    PixPtr prepared = prepare_receipt_image(bytes);
    EXPECT_EQ(pixGetWidth(prepared.get()), 40);
    EXPECT_EQ(dark_quarter(prepared), 0);
  }
}

TEST(ReceiptImageTest, RefusesWhatIsNoPictureOfTheseKinds) {
  const std::string png = encoded(4, 4, {{0, 0, 0}});
  const std::string cases[] = {
      "",
      "Milk 2L R25.99\nTOTAL R25.99\n",
      png.substr(0, 40),                          // a PNG cut short
      png.substr(0, 16) + std::string(200, 'x'),  // a PNG's header over garbage
      encoded(4, 4, {{0, 0, 0}}, IFF_TIFF),       // a picture, but not of the kinds offered
  };
  for (const std::string& bytes : cases) {
    try {
      prepare_receipt_image(bytes);
      ADD_FAILURE() << "accepted " << bytes.size() << " bytes";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), ocr_texts::kNotAnImage);
    }
  }
}

}  // namespace
}  // namespace quor
