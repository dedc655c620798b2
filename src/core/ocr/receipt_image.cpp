#include "core/ocr/receipt_image.h"

#include "core/ocr/ocr_texts.h"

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

PixPtr scaled_down(PixPtr pix) {
  const int width = pixGetWidth(pix.get());
  const int height = pixGetHeight(pix.get());
  const double scale = std::min(1.0, double(kReceiptImageLongSide) / std::max(width, height));
  if (scale >= 1.0) return pix;
  const int to_width = std::max(1, int(std::lround(width * scale)));
  const int to_height = std::max(1, int(std::lround(height * scale)));
  return checked(pixScaleToSize(pix.get(), to_width, to_height));
}

// Grey by the weights above, and the range of grey levels the image uses.
struct GreyImage {
  PixPtr pix;
  int lowest = 255;
  int highest = 0;
};

GreyImage to_grey(Pix* colour) {
  const int width = pixGetWidth(colour);
  const int height = pixGetHeight(colour);
  GreyImage grey{checked(pixCreate(width, height, 8))};
  for (int y = 0; y < height; ++y) {
    const l_uint32* from = pixGetData(colour) + y * pixGetWpl(colour);
    l_uint32* to = pixGetData(grey.pix.get()) + y * pixGetWpl(grey.pix.get());
    for (int x = 0; x < width; ++x) {
      l_int32 red = 0, green = 0, blue = 0;
      extractRGBValues(from[x], &red, &green, &blue);
      const int level = int(std::lround(0.299 * red + 0.587 * green + 0.114 * blue));
      grey.lowest = std::min(grey.lowest, level);
      grey.highest = std::max(grey.highest, level);
      SET_DATA_BYTE(to, x, level);
    }
  }
  return grey;
}

void stretch(GreyImage& grey) {
  const int range = grey.highest - grey.lowest;
  if (range == 0) return;
  std::array<l_uint8, 256> level_of{};
  for (int level = grey.lowest; level <= grey.highest; ++level)
    level_of[level] = l_uint8(std::lround(double(level - grey.lowest) / range * 255));
  Pix* pix = grey.pix.get();
  for (int y = 0; y < pixGetHeight(pix); ++y) {
    l_uint32* line = pixGetData(pix) + y * pixGetWpl(pix);
    for (int x = 0; x < pixGetWidth(pix); ++x)
      SET_DATA_BYTE(line, x, level_of[GET_DATA_BYTE(line, x)]);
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
  l_int32 width = 0, height = 0;
  if (pixReadHeaderMem(data_of(bytes), bytes.size(), nullptr, &width, &height, nullptr, nullptr,
                       nullptr) != 0)
    refuse(ocr_texts::kNotAnImage);
  if (double(width) * height > kMaxPixels) refuse(ocr_texts::kImageTooLarge);
  return checked(pixReadMem(data_of(bytes), bytes.size()));
}

PixPtr prepare_receipt_image(std::string_view bytes) {
  PixPtr colour = scaled_down(to_colour(decode_receipt_image(bytes)));
  GreyImage grey = to_grey(colour.get());
  stretch(grey);
  return std::move(grey.pix);
}

}  // namespace quor
