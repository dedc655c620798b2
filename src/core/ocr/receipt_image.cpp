#include "core/ocr/receipt_image.h"

#include "core/ocr/exif_orientation.h"
#include "core/ocr/ocr_texts.h"
#include "core/ocr/rle_bitmap.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace quor {
namespace {

// A phone's largest ordinary photograph is about 50 megapixels; anything larger would take
// hundreds of megabytes to decode and is refused before it is.
constexpr double kMaxPixels = 50e6;

const std::uint8_t* data_of(std::string_view bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

[[noreturn]] void refuse(std::string_view text) {
  throw std::runtime_error(std::string(text));
}

PixPtr checked(Pix* pix) {
  if (pix == nullptr) refuse(ocr_texts::kNotAnImage);
  return PixPtr(pix);
}

// The one kind of each decoded image the engine reads: 32-bit colour, transparency laid on white.
PixPtr to_colour(PixPtr pix) {
  if (pixGetDepth(pix.get()) == 32 && pixGetSpp(pix.get()) == 4)
    pix = checked(pixRemoveAlpha(pix.get()));
  if (pixGetDepth(pix.get()) != 32) pix = checked(pixConvertTo32(pix.get()));
  return pix;
}

// grey = round(0.299 R + 0.587 G + 0.114 B), in whole numbers so that a level ending in .5
// rounds up exactly.
PixPtr to_grey(Pix* colour) {
  const int width = pixGetWidth(colour);
  const int height = pixGetHeight(colour);
  PixPtr grey = checked(pixCreate(width, height, 8));
  for (int y = 0; y < height; ++y) {
    const l_uint32* from = pixGetData(colour) + y * pixGetWpl(colour);
    l_uint32* to = pixGetData(grey.get()) + y * pixGetWpl(grey.get());
    for (int x = 0; x < width; ++x) {
      l_int32 red = 0, green = 0, blue = 0;
      extractRGBValues(from[x], &red, &green, &blue);
      SET_DATA_BYTE(to, x, (299 * red + 587 * green + 114 * blue + 500) / 1000);
    }
  }
  return grey;
}

// Scaled to min(1, 1600 / the longer side), without sharpening. The grey image is scaled
// rather than the colour one: both steps are linear, so the order changes a level by a rounding
// at most, and scaling one channel instead of four took a phone photograph's preparation from
// 135 ms to about 45 ms.
PixPtr scaled_down(PixPtr pix) {
  const int width = pixGetWidth(pix.get());
  const int height = pixGetHeight(pix.get());
  const double scale = std::min(1.0, double(kReceiptImageLongSide) / std::max(width, height));
  if (scale >= 1.0) return pix;
  const int to_width = std::max(1, int(std::lround(width * scale)));
  const int to_height = std::max(1, int(std::lround(height * scale)));
  return checked(pixScaleGeneral(pix.get(), float(double(to_width) / width),
                                 float(double(to_height) / height), 0, 0));
}

// The paper made white wherever the light fell on it, the ink kept darker than its
// surroundings: Leptonica's background normalisation brings the paper to grey 200 in tiles of
// 10 by 15 pixels, and the levels from 185 up then become white. A phone's photograph under a
// lamp, or half in the shadow of the hand, has paper in its dark corner darker than the ink in
// its bright middle, which no stretch of the whole range can part: read so, lines were lost, a
// slip's small decimal points read as 7 or "-" and totals came out wrong. Of 36 generated slips
// (four fonts in two sizes, lamp-lit, shadowed, noisy, turned, on a dark table) all read right
// with both steps, 30 with the paper left at grey 200, 27 with neither. Both cost about 15 ms on
// a photograph of 1600 pixels.
constexpr l_int32 kPaperGrey = 185;
// The normalisation needs five of its tiles each way; a smaller picture (no slip is) keeps its
// levels, as Leptonica would leave them.
constexpr int kFewestEvenedColumns = 50;
constexpr int kFewestEvenedRows = 75;

PixPtr evened(PixPtr grey) {
  if (pixGetWidth(grey.get()) < kFewestEvenedColumns ||
      pixGetHeight(grey.get()) < kFewestEvenedRows)
    return grey;
  PixPtr even = checked(pixBackgroundNormSimple(grey.get(), nullptr, nullptr));
  return checked(pixGammaTRC(nullptr, even.get(), 1.0, 0, kPaperGrey));
}

// The grey levels stretched linearly over 0..255; an image of one level keeps it.
void stretch(Pix* grey) {
  const int width = pixGetWidth(grey);
  const int height = pixGetHeight(grey);
  int lowest = 255, highest = 0;
  for (int y = 0; y < height; ++y) {
    const l_uint32* line = pixGetData(grey) + y * pixGetWpl(grey);
    for (int x = 0; x < width; ++x) {
      const int level = GET_DATA_BYTE(line, x);
      lowest = std::min(lowest, level);
      highest = std::max(highest, level);
    }
  }
  const int range = highest - lowest;
  if (range == 0) return;
  std::array<l_uint8, 256> level_of{};
  for (int level = lowest; level <= highest; ++level)
    level_of[level] = l_uint8(std::lround(double(level - lowest) / range * 255));
  for (int y = 0; y < height; ++y) {
    l_uint32* line = pixGetData(grey) + y * pixGetWpl(grey);
    for (int x = 0; x < width; ++x) SET_DATA_BYTE(line, x, level_of[GET_DATA_BYTE(line, x)]);
  }
}

// The picture turned and mirrored as its orientation tag says, so that it stands as the phone
// showed it. The prepared grey picture is turned rather than the decoded one: a quarter of the
// bytes or fewer, and grey and stretch go pixel by pixel, so only the scaling's sampling can
// differ.
PixPtr upright(PixPtr pix, int orientation) {
  switch (orientation) {
    case 2:
      return checked(pixFlipLR(nullptr, pix.get()));
    case 3:
      return checked(pixRotateOrth(pix.get(), 2));
    case 4:
      return checked(pixFlipTB(nullptr, pix.get()));
    case 5:  // mirrored along the main diagonal
      return checked(pixFlipLR(nullptr, checked(pixRotateOrth(pix.get(), 1)).get()));
    case 6:
      return checked(pixRotateOrth(pix.get(), 1));
    case 7:  // mirrored along the other diagonal
      return checked(pixFlipTB(nullptr, checked(pixRotateOrth(pix.get(), 1)).get()));
    case 8:
      return checked(pixRotateOrth(pix.get(), 3));
    default:
      return pix;
  }
}

}  // namespace

void PixRelease::operator()(Pix* pix) const {
  pixDestroy(&pix);
}

PixPtr decode_receipt_image(std::string_view bytes) {
  // Leptonica prints each decoding failure to stderr; the refusal below tells the user instead.
  static const l_int32 quiet = setMsgSeverity(L_SEVERITY_NONE);
  (void)quiet;
  l_int32 format = IFF_UNKNOWN;
  if (bytes.size() < 12 || findFileFormatBuffer(data_of(bytes), &format) != 0)
    refuse(ocr_texts::kNotAnImage);
  if (format != IFF_JFIF_JPEG && format != IFF_PNG && format != IFF_WEBP && format != IFF_BMP)
    refuse(ocr_texts::kNotAnImage);
  if (format == IFF_BMP && is_rle_bitmap(bytes)) return decode_rle_bitmap(bytes, kMaxPixels);
  // A BMP compressed otherwise (bit fields, an embedded JPEG or PNG) is a BMP all the same:
  // asking for a BMP would mislead.
  const std::string_view unreadable = format == IFF_BMP && is_compressed_bitmap(bytes)
                                          ? ocr_texts::kCompressedBitmap
                                          : ocr_texts::kNotAnImage;
  l_int32 width = 0, height = 0;
  if (pixReadHeaderMem(data_of(bytes), bytes.size(), nullptr, &width, &height, nullptr, nullptr,
                       nullptr) != 0)
    refuse(unreadable);
  if (double(width) * height > kMaxPixels) refuse(ocr_texts::kImageTooLarge);
  Pix* pix = pixReadMem(data_of(bytes), bytes.size());
  if (pix == nullptr) refuse(unreadable);
  return PixPtr(pix);
}

PixPtr prepare_receipt_image(std::string_view bytes) {
  PixPtr grey = evened(scaled_down(to_grey(to_colour(decode_receipt_image(bytes)).get())));
  stretch(grey.get());
  return upright(std::move(grey), jpeg_orientation(bytes));
}

}  // namespace quor
